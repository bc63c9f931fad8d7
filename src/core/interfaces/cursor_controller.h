#pragma once

#include "core/registry/static_type.h"

namespace Qavo {

class ICursorController {
 public:
  static constexpr StaticType kKey = StaticType::CursorController;
  virtual ~ICursorController() = default;

  // Frees and shows the pointer, or locks and hides it.
  virtual void EnableCursor(bool enable) = 0;
};

}  // namespace Qavo

#pragma once

#include "engine/widgets/control.h"

namespace Engine {

class Button : public Control, public IClickHandler {
 public:
  static void Describe(Fields<Button>& fields);

  // As a tap would: does nothing unless it is active and interactable.
  void Click();

  BoundEvent<> onClick;

 private:
  void OnPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace Engine

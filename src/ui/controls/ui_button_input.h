#pragma once

#include "core/types/button_key.h"
#include "engine/widgets/pointer.h"
#include "ui/controls/buttons.h"

namespace Qavo {

// An on-screen key: the input service's subscribers hear it exactly as they would the real one.
class UIButtonInput : public UIButtonBase, public IPressHandler {
 public:
  static void Describe(Fields<UIButtonInput>& fields);

  void OnDown();
  void OnUp();

  ButtonKey buttonKey = ButtonKey{-1};
  bool pressed = false;

 private:
  void OnPointerDown(const PointerEvent&) override { OnDown(); }
  void OnPointerUp(const PointerEvent&) override { OnUp(); }
  void OnFrame() override;
  // A key hidden while held would otherwise stay down for ever.
  void OnDisabled() override { OnUp(); }
  void Send(ButtonMode mode) const;
};

}  // namespace Qavo

/*
 * Turns pointer presses into Button messages on the input service: Down once, Press on each frame
 * while held, Up once.
 */
#include "ui/controls/ui_button_input.h"

namespace Qavo {

void UIButtonInput::Describe(Fields<UIButtonInput>& fields) {
  fields.Base<UIButtonBase>().Optional("buttonKey", &UIButtonInput::buttonKey);
}

void UIButtonInput::OnDown() {
  if (!std::exchange(pressed, true)) Send(ButtonMode::Down);
}

void UIButtonInput::OnUp() {
  // Disabling a key that is not pressed also comes here and sends nothing.
  if (std::exchange(pressed, false)) Send(ButtonMode::Up);
}

void UIButtonInput::OnFrame() {
  if (pressed) Send(ButtonMode::Press);
}

void UIButtonInput::Send(ButtonMode mode) const {
  Registry::Event(StaticType::Input, Message::Button, {buttonKey, mode});
}

}  // namespace Qavo

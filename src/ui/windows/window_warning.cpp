/*
 * Fills the message box from a Warning message and shows it. The hooks after show and hide report
 * the window to Modal, so its record follows the box however it is closed.
 */
#include "ui/windows/window_warning.h"

#include "engine/widgets/modal.h"

namespace Qavo {

void WindowWarning::Describe(Fields<WindowWarning>& fields) {
  fields.Base<Window>()
      .Required("header", &WindowWarning::header)
      .Required("warningText", &WindowWarning::warningText)
      .Optional("icon", &WindowWarning::icon)
      .Optional("fontSize", &WindowWarning::fontSize)
      .Operation("OnClickOk", &WindowWarning::OnClickOk)
      .Operation("OnClickCancel", &WindowWarning::OnClickCancel);
}

void WindowWarning::Reaction(Message message, const Parameters& parameters) {
  // A Warning without a WarningMsg is ignored, and no message is passed on to Window::Reaction.
  if (message == Message::Warning && parameters.Has<WarningMsg>()) Warning(parameters.Get<WarningMsg>());
}

void WindowWarning::Warning(const WarningMsg& msg) {
  header->text = msg.header;
  warningText->text = msg.message;
  warningText->size = fontSize;
  const std::string icons = "Textures/MessageIcons/";
  // SetSprite tells whether it succeeded, so a name without a picture falls back to the Warning
  // one.
  if (!SetSprite(icon, icons + msg.icon)) SetSprite(icon, icons + "Warning");
  Show(true);
}

void WindowWarning::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  Modal::Opened(this);
}

void WindowWarning::AfterHide(const Parameters& parameters) {
  Window::AfterHide(parameters);
  Modal::Closed(this);
}

}  // namespace Qavo

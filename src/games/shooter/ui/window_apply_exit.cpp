/*
 * Keeps the page to go to from the message that sets the window up, and sends it back once the
 * player applies; applying and cancelling both hide the window.
 */
#include "games/shooter/ui/window_apply_exit.h"

namespace Qavo::Shooter {

void WindowApplyExit::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message == Message::ApplyExitWindowData) {
    SetText(captionText, Str(parameters));
    windowAfterApply = parameters.Get<Page>();
  } else if (message == Message::ApplyWindowApply && !parameters.Get<bool>()) {
    // Sent with true, which the condition above rejects, so this answer cannot set off another
    // one.
    Event(Message::ApplyWindowApply, {windowAfterApply, true});
    Show(false);
  } else if (message == Message::ApplyWindowCancel) {
    Show(false);
  }
}

void WindowApplyExit::Show(bool show, const Parameters& parameters) {
  Window::Show(show, parameters);
  Owner()->SetAsLastSibling();
}

}  // namespace Qavo::Shooter

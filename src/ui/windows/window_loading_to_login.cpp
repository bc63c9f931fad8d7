#include "ui/windows/window_loading_to_login.h"

#include "core/registry/coroutines.h"

namespace Qavo {

void WindowLoadingToLogin::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message != Message::ProfileLoaded) return;
  Event(Message::RequestPage, {Page::Base});
  // The window is hidden by now, and so cannot run it.
  StartStaticCoroutine(this, ToLogin());
}

Routine WindowLoadingToLogin::ToLogin() {
  co_await EndOfFrame();
  Event(Message::RequestPage, {Page::Login});
}

}  // namespace Qavo

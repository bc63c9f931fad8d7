/*
 * Asks the player to confirm leaving, then quits the application or goes to goToPage, while
 * cancelling leads to cancelPage. Those two fields let one class serve both the menu and a round.
 * A round is paused from AfterShow until OnDisabled.
 */
#include "games/crowd/ui/window_exit.h"

#include "battle/match/match_types.h"
#include "engine/platform/application.h"
#include "ui/hub.h"

namespace Qavo::Crowd {

void WindowExit::Describe(Fields<WindowExit>& fields) {
  fields.Base<Window>()
      .Required("exitButton", &WindowExit::exitButton)
      .Optional("cancelButton", &WindowExit::cancelButton)
      .Optional("goToPage", &WindowExit::goToPage)
      .Optional("cancelPage", &WindowExit::cancelPage);
}

void WindowExit::Init() {
  Window::Init();
  OnPress(exitButton, [this] { goToPage == Page::None ? Application::Quit() : OnClickToPage(); });
  OnPress(cancelButton, &WindowExit::OnReturnGame);
}

void WindowExit::Reaction(Message message, const Parameters& parameters) {
  // While it is on screen the base class gets no messages, so other page changes do not affect it.
  if (!onScreen) return Window::Reaction(message, parameters);
  // Once the round has ended behind it there is nothing to leave, and cancelling would hide the reward.
  const auto page = parameters.Get<Page>();
  // Show is used because Close would count as cancelling and set cancelPage.
  if (message == Message::SetPage && (page == Page::Result || page == Page::Respawn)) Show(false);
}

void WindowExit::Close(float) { OnReturnGame(); }

void WindowExit::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  if (cancelPage != Page::None) pause.Hold();  // over a round, not over the menu
}

void WindowExit::OnDisabled() {
  Window::OnDisabled();
  // Released here and not in OnReturnGame, since Reaction hides the window without going through
  // that.
  pause.Release();
}

void WindowExit::OnClickToPage() {
  Hub::Send(Message::ToHangar);
  Hub::Send(Message::GamePhase, {GamePhase::Result});
  Hub::RequestPage(goToPage);
}

void WindowExit::OnReturnGame() {
  Show(false);
  Event(Message::SetPage, {cancelPage});
}

}  // namespace Qavo::Crowd

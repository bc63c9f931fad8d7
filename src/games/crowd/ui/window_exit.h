#pragma once

#include "ui/game_pause.h"
#include "ui/window.h"

namespace Qavo::Crowd {

// Asks before leaving a round, or the game. While it shows, no page change hides it, and a round behind it
// stands still: the bots wait for the player's answer.
class WindowExit : public Window {
 public:
  static void Describe(Fields<WindowExit>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;
  // The same as cancelling.
  void Close(float timeout = -1) override;

  Handle<Button> exitButton, cancelButton;
  Page goToPage = Page::None;  // None quits the game
  Page cancelPage = Page::None;

 private:
  void AfterShow(const Parameters& parameters) override;
  void OnDisabled() override;
  void OnClickToPage();
  void OnReturnGame();

  GamePause pause;
};

}  // namespace Qavo::Crowd

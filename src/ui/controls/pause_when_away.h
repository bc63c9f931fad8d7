#pragma once

#include "ui/controls/buttons.h"

namespace Qavo {

// Sits on a game's pause button and works it, at once and without the press tween, when the window loses
// the focus or is minimised while the button can be pressed: play then stops as the player's own pause
// stops it, and goes on only when the player resumes it from that pause.
class PauseWhenAway : public Component {
 private:
  void Start() override;
  void OnFrame() override;
  bool CanBePressed() const;

  Handle<UIButtonBase> pause;
  bool wasAway = false;
};

}  // namespace Qavo

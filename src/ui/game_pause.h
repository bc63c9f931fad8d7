#pragma once

namespace Qavo {

// Stops game time while held, as a pause menu does. Tweens run on the wall clock meanwhile, so that the
// menu's buttons, which act when their press effect ends, still answer. Releasing gives back the pace that
// holding found, a console's slow motion included; releasing again, or the pause going away, does nothing
// more.
class GamePause {
 public:
  GamePause() = default;
  GamePause(const GamePause&) = delete;
  GamePause& operator=(const GamePause&) = delete;
  ~GamePause() { Release(); }

  void Hold();
  void Release();
  bool Held() const { return held; }

 private:
  bool held = false;
  float scaleBefore = 1;
};

}  // namespace Qavo

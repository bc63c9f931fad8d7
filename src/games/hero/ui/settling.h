#pragma once

#include <algorithm>

#include "engine/base/time.h"

namespace Qavo::Hero {

// How long a window has been up. A click that lands on a window that has only just appeared was meant for
// what lay under the pointer before: the second click of a double click, or one begun before the page
// changed. The time counts frames of at most kStep, so the long first frame of a reloaded scene is not
// enough.
class Settling {
 public:
  void Restart() { shownFor = 0; }
  void Step() { shownFor += std::min(Time::UnscaledDelta(), kStep); }
  bool Settled() const { return shownFor >= kTime; }

 private:
  static constexpr float kTime = 0.3f, kStep = 0.05f;  // seconds
  float shownFor = 0;                                  // unscaled seconds
};

}  // namespace Qavo::Hero

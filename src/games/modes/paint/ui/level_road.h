#pragma once

#include "ui/ui_base.h"

namespace Qavo::Paint {

// A stretch of the way through the levels, about the next one: the levels before it painted, the next one
// ringed, those after it still white. Its stops are the children of its object, left to right; each holds
// the looks "Painted", "Now" and "Later", each with a "Number" text, and may hold a "Link" to the stop
// before it. The next level stands in the middle unless it is among the first or the last few; a stop past
// the last level is hidden.
class LevelRoad : public UIBase {
 public:
  static void Describe(Fields<LevelRoad>& fields);

  // `next` counts from 0 and is `count` once every level is done. The "Painted" look of `justDone`, if it
  // is on the road, pops in after `popDelay`.
  void Show(int64_t next, int64_t count, int64_t justDone = -1);

  float popDelay = 0.35f;  // seconds
};

}  // namespace Qavo::Paint

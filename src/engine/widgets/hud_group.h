#pragma once

#include <span>

#include "engine/widgets/canvas.h"

namespace Engine {

// A group of the HUD, such as a corner's counters or a side's buttons, on a parent that covers the screen. In
// a window too small for the texts below it, it grows as a Legible dialog does, until a text of `textSize`
// units is Text::LeastPixels() high: about its pivot, and out past a framed screen on the sides it is
// anchored to, into the bars that the frame leaves, so that it covers no more of the play than before. It
// stays in the window and clear of the other groups and of the dialogs on screen, growing less where it must;
// where its texts are already large enough it is left as it is. Keep it out of layout groups.
class HudGroup : public ReachWindow {
 public:
  static void Describe(Fields<HudGroup>& fields);

  // Grows and places every enabled group. A system of the layout phase runs it before the layouts.
  static void ArrangeAll();

  float Growth() const { return growth; }

  float textSize = 30;  // the smallest text below it, in units
  // Grown, it goes out to the window's edges rather than only as far as it grew, leaving the bars' inner
  // parts to groups that hang below or beside it.
  bool edge = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Apply(float newGrowth, Vec2 newShift);

  float growth = 1;
  Vec2 shift{0};  // added to its anchored position, in its parent's units
};

}  // namespace Engine

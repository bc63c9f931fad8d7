#pragma once

#include "engine/widgets/widget.h"

namespace Engine {

// Liveliness for everything on and below its object, in unscaled time. It moves the picture only, so it never
// fights a tween, a layout or a tap.
class Motion : public Widget {
 public:
  static void Describe(Fields<Motion>& fields);

  // Plays the entrance again. Enabling does it too. The entrance is a display period in on its first frame,
  // so that the first frame drawn already shows something of it: at its very start a widget that fades or
  // pops in is not seen at all.
  void Replay() { time = 0; }

  void Influence(WidgetState& state) const override;

  // The entrance.
  bool pop = false;   // grows in, with an overshoot
  bool fade = false;  // fades in
  Vec2 slide{0};      // comes in from this far away
  float duration = 0.28f;
  float delay = 0;

  // Endless.
  float spin = 0;   // degrees a second, anticlockwise
  float pulse = 0;  // share of its size
  float sway = 0;   // degrees
  Vec2 bob{0};
  float period = 1.2f;  // seconds, of the last three

 private:
  void OnEnabled() override { Replay(); }
  void OnFrame() override;

  double time = 0;
};

}  // namespace Engine

#pragma once

#include "engine/scene/component.h"

namespace Qavo::Tanks {

// The tank on show answers a tap on it: it rocks on its tracks and thuds back down. A drag, which turns the
// camera, is no tap, and neither is a press that starts on a widget.
class TankOnShow : public Component {
 public:
  static void Describe(Fields<TankOnShow>& fields);

  int jumpSound = 23;    // played as it springs up
  int sound = 24;        // played as it lands
  int dust = -1;         // effect where it lands
  float height = 0.35f;  // of the hop
  float tilt = 4;        // degrees it rocks back and forth
  float time = 0.6f;     // seconds the answer takes
  float slop = 12;       // screen pixels a tap may move
  int hops = 0;          // since the scene began

 private:
  void Start() override;
  void OnFrame() override;
  bool Tapped();
  bool UnderPointer() const;

  std::optional<Vec2> pressedAt;
  Vec3 restPosition{0};
  Quat restRotation{1, 0, 0, 0};
  float elapsed = -1;  // into the answer; negative while it stands
  bool landed = false;
};

}  // namespace Qavo::Tanks

/*
 * Eases an object's rotation towards a heading about the vertical axis, a part of the way on each
 * call.
 */
#include "battle/animation/animation_types.h"

namespace Qavo {

void TurnTowards(SceneObject& object, Vec3 direction, float rate) {
  // A direction with no level part has no heading; atan2(0, 0) is 0, which would swing the object
  // round to yaw 0.
  if (direction.x == 0 && direction.z == 0) return;
  // Yaw is measured from +z towards +x: (1, 0, 0) gives 90 degrees. With a rate of 10 and a frame
  // of 0.02 s, a call covers a fifth of what is left.
  const Quat wanted = AngleAxis(std::atan2(direction.x, direction.z) * kRadToDeg, kUp);
  object.SetRotation(Slerp(object.Rotation(), wanted, rate * Time::Delta()));
}

}  // namespace Qavo

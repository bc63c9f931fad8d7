/*
 * Keeps a simulated pose and a scene object in agreement. The pose remembers the value last
 * written to the object and the value read back after it, which may differ slightly. Adopt
 * compares the object with the value read back, to notice moves made elsewhere, and Show compares
 * with the value written, to skip needless writes.
 */
#include "engine/physics/body_pose.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void BodyPose::Reset(const SceneObject& object) {
  position = previousPosition = shownPosition = askedPosition = object.Position();
  rotation = previousRotation = shownRotation = askedRotation = object.Rotation();
}

bool BodyPose::Adopt(const SceneObject& object) {
  const Vec3 at = object.Position();
  const Quat turn = object.Rotation();
  if (at == shownPosition && turn == shownRotation) return false;
  // A body falling from 5 to 4 and shown at 4.5 keeps both heights when only its x is written.
  for (int axis = 0; axis < 3; ++axis) {
    if (at[axis] != shownPosition[axis])
      position[axis] = previousPosition[axis] = askedPosition[axis] = at[axis];
  }
  shownPosition = at;
  if (turn != shownRotation) rotation = previousRotation = shownRotation = askedRotation = turn;
  return true;
}

void BodyPose::Shift(SceneObject& object, Vec3 offset) {
  position += offset;
  previousPosition += offset;
  object.SetPosition(askedPosition = object.Position() + offset);
  shownPosition = object.Position();
}

void BodyPose::Show(SceneObject& object, float fraction, bool pinned) {
  const bool whole = fraction >= 1;
  // The sum need not round to exactly `position`, so a finished step takes it directly.
  const Vec3 at = whole ? position : previousPosition + (position - previousPosition) * fraction;
  const Quat turn =
      whole || rotation == previousRotation ? rotation : glm::slerp(previousRotation, rotation, fraction);
  if (turn != askedRotation || (pinned && object.Rotation() != shownRotation)) {
    object.SetRotation(askedRotation = turn);
    shownRotation = object.Rotation();
  }
  if (at != askedPosition || (pinned && object.Position() != shownPosition)) {
    object.SetPosition(askedPosition = at);
    shownPosition = object.Position();
  }
}

}  // namespace Engine

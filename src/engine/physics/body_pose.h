#pragma once

#include "engine/base/math.h"

namespace Engine {

class SceneObject;

// A body's place at its last two steps, kept in agreement with an object that the game may move at any time.
class BodyPose {
 public:
  void Reset(const SceneObject& object);

  // Takes over what has been written to the object since Show, and says whether anything had. Each coordinate
  // is taken alone, so that nudging an interpolated body sideways does not hold back its fall.
  bool Adopt(const SceneObject& object);

  // Moves the object and both places alike.
  void Shift(SceneObject& object, Vec3 offset);

  void BeginStep() {
    previousPosition = position;
    previousRotation = rotation;
  }

  // Puts the object `fraction` of the way through the last step. Unless `pinned`, a body at rest leaves its
  // object to move with its parent.
  void Show(SceneObject& object, float fraction, bool pinned);

  Vec3 position{0};
  Vec3 previousPosition{0};
  Quat rotation{1, 0, 0, 0};

 private:
  Quat previousRotation{1, 0, 0, 0};
  Vec3 shownPosition{0};  // as read back from the object
  Quat shownRotation{1, 0, 0, 0};
  Vec3 askedPosition{0};  // as written to it
  Quat askedRotation{1, 0, 0, 0};
};

}  // namespace Engine

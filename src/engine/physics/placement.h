#pragma once

#include "engine/base/math.h"

namespace Engine {

class SceneObject;

// Where an object is in the space of one of its ancestors. It is made of local values alone, so it stays
// exactly the same while that ancestor moves.
struct Placement {
  // A null ancestor stands for the world.
  static Placement Within(const SceneObject& object, const SceneObject* ancestor);

  Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
  Placement Scaled(Vec3 factor) const { return {position * factor, rotation, scale * factor}; }
  bool operator==(const Placement&) const = default;

  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
};

int DepthOf(const SceneObject& object);

}  // namespace Engine

#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

class AnimationClip;

// The nodes of a model as plain data, so that a mesh can be posed with no objects for its bones.
struct Skeleton {
  struct Node {
    std::string name;  // no two alike
    int parent = -1;   // always before its children
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
  };

  // Each node's matrix in the model's space at `time` seconds into `clip`; at rest without one. Tracks find
  // their nodes by name, so the clip may come from another model.
  std::vector<Mat4> Pose(const AnimationClip* clip = nullptr, float time = 0) const;

  std::vector<Node> nodes;
};

}  // namespace Engine

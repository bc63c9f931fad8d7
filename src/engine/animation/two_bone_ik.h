#pragma once

#include "engine/base/math.h"

namespace Engine {

class SceneObject;

// Turns the parent and grandparent of `end` (a hand or foot) so that it lands on `target`, or points at it
// when it is out of reach. The joint keeps bending the way it is bent; a straight one bends towards
// `bendHint`.
void ReachWithLimb(SceneObject& end, Vec3 target, Vec3 bendHint);

// For a limb with no joint: turns the parent of `end` so that it points at `target`.
void PointLimb(SceneObject& end, Vec3 target);

}  // namespace Engine

#pragma once

#include "engine/prelude.h"

// Angles here are radians.
namespace Qavo::BallisticAiming {

inline constexpr float kGravity = 9.8f;

// Fills `points` with the arc of a throw from `cannon` to `target`, at the speed whose range is
// `maxDistance`.
void GetBallisticTarget(Vec3 turret, Vec3 cannonForward, Vec3 cannon, Vec3 target, float maxDistance,
                        float maxAngle, float minAngle, std::span<Vec3> points);
// The steep launch angle that reaches a point, or the flat one when that is too steep; level when none
// reaches it.
float GetAngle(float length, float height, float speed, float minAngle, float maxAngle);

}  // namespace Qavo::BallisticAiming

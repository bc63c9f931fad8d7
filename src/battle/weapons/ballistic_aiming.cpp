/*
 * Works out a throw's arc for drawing: the level direction and length first, then the launch angle
 * from GetAngle, then points at even level distances along the parabola.
 */
#include "battle/weapons/ballistic_aiming.h"

namespace Qavo::BallisticAiming {

float GetAngle(float length, float height, float speed, float minAngle, float maxAngle) {
  const double k = 2.0 * speed * speed;
  const double a = k * length;
  const double drop = double{kGravity} * length * length;
  // With t as the angle's tangent, the throw solves drop * t * t - a * t + (k * height + drop) =
  // 0. For length 10, height 0 and speed squared 98, a is 1960, drop is 980 and the discriminant
  // is 0, so t is 1, or 45 degrees.
  double discriminant = a * a - 4 * drop * (k * height + drop);
  // A level throw at full range has a discriminant of zero, and rounding must not turn it into no throw at
  // all.
  if (discriminant < 0 && discriminant > -1e-5 * a * a) discriminant = 0;
  if (discriminant < 0 || drop == 0) return std::max(0.f, minAngle);
  double angle = std::atan((a + std::sqrt(discriminant)) / (2 * drop));
  if (angle > maxAngle) angle = std::atan((a - std::sqrt(discriminant)) / (2 * drop));
  return std::max(static_cast<float>(angle), minAngle);
}

void GetBallisticTarget(Vec3 turret, Vec3 cannonForward, Vec3 cannon, Vec3 target, float maxDistance,
                        float maxAngle, float minAngle, std::span<Vec3> points) {
  const Vec3 level(1, 0, 1);
  const Vec3 offset = (target - cannon) * level;
  const float distance = glm::length(offset);
  const Vec3 direction =
      distance < glm::distance(cannon, turret) ? cannonForward * level : Normalized(offset);
  // A level throw at 45 degrees carries speed squared over gravity, so a range of 10 needs about
  // 9.9.
  const float speed = std::sqrt(kGravity * maxDistance);
  float length = std::max(distance, std::abs(speed * std::sin(2 * minAngle) / kGravity));
  float angle = GetAngle(length, target.y - cannon.y, speed, minAngle, maxAngle);
  // Beyond the range the arc is the farthest level throw, whatever the angle limits.
  if (length > maxDistance) {
    angle = kPi / 4;
    length = maxDistance;
  }

  std::ranges::fill(points, cannon);
  if (!(speed > 0)) return;
  const float levelSpeed = speed * std::cos(angle);
  // Point 0 stays at the cannon, and a span of one point never reaches the division by zero.
  for (size_t i = 1; i < points.size(); ++i) {
    const float s = length * i / (points.size() - 1);
    points[i] +=
        direction * s + kUp * (s * std::tan(angle) - kGravity * s * s / (2 * levelSpeed * levelSpeed));
  }
}

}  // namespace Qavo::BallisticAiming

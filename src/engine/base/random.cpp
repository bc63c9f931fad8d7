/*
 * Maps raw 64-bit draws to ranges with its own arithmetic, since the standard distributions differ
 * between libraries. Ranges and ball points share one stream, so each draw shifts those after it.
 */
#include "engine/base/random.h"

namespace Engine {
namespace {

RandomGenerator primary;
RandomGenerator secondary(1);

template <class Vector>
Vector InsideUnitBall() {
  Vector point;
  // About half of a cube's points (pi/6) lie in the ball, so the number of draws varies.
  do {
    for (int i = 0; i < Vector::length(); ++i) point[i] = primary.Range(-1.f, 1.f);
  } while (glm::dot(point, point) > 1);
  return point;
}

}  // namespace

int RandomGenerator::Range(int min, int max) {
  // Widened first, because max - min can overflow an int.
  return static_cast<int>(min + static_cast<int64_t>(NextDouble() * (static_cast<double>(max) - min)));
}

float RandomGenerator::Range(float min, float max) {
  // 24 bits fit a float exactly, and dividing by their largest value lets `max` come up.
  constexpr double kLargest = (1 << 24) - 1;
  return static_cast<float>(min + (static_cast<double>(max) - min) *
                                      (static_cast<double>(bits() >> 40) / kLargest));
}

double RandomGenerator::NextDouble() { return static_cast<double>(bits() >> 11) * 0x1p-53; }

void Random::Seed(uint64_t seed) {
  primary = RandomGenerator(seed * 2);
  secondary = RandomGenerator(seed * 2 + 1);
}

int Random::Range(int min, int max) { return primary.Range(min, max); }
float Random::Range(float min, float max) { return primary.Range(min, max); }
Vec3 Random::InsideUnitSphere() { return InsideUnitBall<Vec3>(); }
RandomGenerator& Random::System() { return secondary; }

}  // namespace Engine

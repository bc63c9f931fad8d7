#pragma once

#include <cstdint>
#include <random>

#include "engine/base/math.h"

namespace Engine {

// Gives the same numbers for a seed with every compiler and standard library.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0) : bits(seed) {}

  // From `min` up to but not including `max`; `min` when the two are equal.
  int Range(int min, int max);
  // Both ends included.
  float Range(float min, float max);
  // In [0, 1).
  double NextDouble();

 private:
  std::mt19937_64 bits;
};

// The game's two generators. The program seeds them once; looks that only some frames compute
// (particles, say) keep a generator of their own, so that drawing never changes a run.
namespace Random {

void Seed(uint64_t seed);

int Range(int min, int max);
float Range(float min, float max);
// In [0, 1].
inline float Fraction() { return Range(0.f, 1.f); }
Vec3 InsideUnitSphere();

// A second, independent stream.
RandomGenerator& System();

}  // namespace Random
}  // namespace Engine

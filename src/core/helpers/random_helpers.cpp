/*
 * Draws random numbers and weighted indices, the plain draws from the shared generator and the
 * weighted ones from the engine's.
 */
#include "core/helpers/random_helpers.h"

#include <numeric>

namespace Qavo {

int GetRnd(int val, bool bothSignes) {
  const int drawn = val > 0 ? Random::System().Range(0, val) : 0;
  return bothSignes ? GetNegative_50x50(drawn) : drawn;
}

float GetRndF(float val, bool bothSignes) {
  const float drawn = static_cast<float>(Random::System().NextDouble() * val);
  return bothSignes && _50x50() ? -drawn : drawn;
}

int RandomWeightIndex(int count, std::vector<int>& weights) {
  if (std::ssize(weights) < count) weights.resize(count, 10);
  int sum = std::accumulate(weights.begin(), weights.end(), 0);
  const int drawn = sum > 0 ? Random::Range(0, sum) : 0;
  // Shares are cut from the top down: weights 200, 100, 50 give index 0 the draws 150 to 349,
  // index 1 50 to 149.
  for (int i = 0; i < count; ++i) {
    sum -= weights[i];
    if (drawn >= sum) return i;
  }
  return Random::Range(0, count);
}

}  // namespace Qavo

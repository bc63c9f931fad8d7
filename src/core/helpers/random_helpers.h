#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

#include "engine/base/random.h"
#include "engine/prelude.h"

namespace Qavo {

// These draw from the shared generator, whose sequence is independent of the engine's.

// In [0, val); 0 for an empty range. With `bothSignes` a second draw picks the sign.
int GetRnd(int val, bool bothSignes = false);
inline int GetRandom(int val, bool bothSignes = false) { return GetRnd(val, bothSignes); }
// In [from, to).
inline int GetRandom(int from, int to) { return from + GetRnd(to - from); }
float GetRndF(float val, bool bothSignes = false);
inline float GetRandomF(float val, bool bothSignes = false) { return GetRndF(val, bothSignes); }
inline bool _50x50() { return GetRnd(2) == 0; }
inline int GetNegative_50x50(int val) { return _50x50() ? -val : val; }

// An element with an index in [minIndex, maxIndex), or T's default when there is none.
// `remove` takes the first equal element out of the list.
template <class T>
T GetAtRandom(std::vector<T>& list, int minIndex, int maxIndex, bool remove = false) {
  minIndex = std::max(minIndex, 0);
  maxIndex = std::min(maxIndex, static_cast<int>(list.size()));
  if (minIndex >= maxIndex) return T{};
  T taken = list[GetRandom(minIndex, maxIndex)];
  if (remove) list.erase(std::find(list.begin(), list.end(), taken));
  return taken;
}

template <class T>
T GetRnd(const std::vector<T>& list) {
  return list.empty() ? T{} : list[GetRnd(static_cast<int>(list.size()))];
}

// These draw from the engine's generator, and give the element type's default for an empty list.

template <class List>
std::ranges::range_value_t<List> RandomElement(const List& list) {
  if (std::empty(list)) return {};
  return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

// An index below `count`, which must be positive. Missing weights are appended as 10; what weights beyond the
// count would win is shared out evenly.
int RandomWeightIndex(int count, std::vector<int>& weights);

template <class List>
std::ranges::range_value_t<List> RandomWeightElement(const List& list, std::vector<int>& weights) {
  if (std::empty(list)) return {};
  return list[RandomWeightIndex(static_cast<int>(std::size(list)), weights)];
}

template <class List>
std::ranges::range_value_t<List> RandomWeightElement(const List& list) {
  std::vector<int> weights{200, 100, 50};
  return RandomWeightElement(list, weights);
}

}  // namespace Qavo

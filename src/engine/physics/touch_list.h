#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

// Names a pair of colliders by their serial numbers, whichever is given first.
inline uint64_t PairKey(uint32_t a, uint32_t b) { return uint64_t{std::min(a, b)} << 32 | std::max(a, b); }

// The pairs that touch in this step and in the one before. `Touch` has a `key`; of several touches with one
// key the first that was added counts.
template <class Touch>
class TouchList {
 public:
  void Add(const Touch& touch) { now.push_back(touch); }

  // Calls `ended(touch)` for each pair that has parted, then `touching(touch, isNew)` for each that touches,
  // both in the order of their keys, and starts the next step's list.
  template <class Ended, class Touching>
  void Report(Ended ended, Touching touching) {
    order.clear();
    for (uint32_t i = 0; i < now.size(); ++i) order.emplace_back(now[i].key, i);
    SortOrder();
    std::swap(before, sorted);
    sorted.clear();
    for (const auto& [key, index] : order) {
      if (sorted.empty() || sorted.back().key != key) sorted.push_back(now[index]);
    }
    now.clear();
    Match(before, sorted, [&](const Touch& touch, bool lasts) {
      if (!lasts) ended(touch);
    });
    Match(sorted, before, [&](const Touch& touch, bool old) { touching(touch, !old); });
  }

 private:
  // A radix sort, because two crowds that meet make tens of thousands of pairs.
  void SortOrder() {
    uint64_t varying = 0;
    for (const auto& entry : order) varying |= entry.first ^ order[0].first;
    spare.resize(order.size());
    for (int shift = 0; shift < 64; shift += 8) {
      if ((varying >> shift & 255) == 0) continue;
      std::array<uint32_t, 256> starts{};
      for (const auto& entry : order) ++starts[entry.first >> shift & 255];
      uint32_t sum = 0;
      for (uint32_t& start : starts) sum += std::exchange(start, sum);
      for (const auto& entry : order) spare[starts[entry.first >> shift & 255]++] = entry;
      std::swap(order, spare);
    }
  }

  template <class Visit>
  static void Match(const std::vector<Touch>& touches, const std::vector<Touch>& others, Visit visit) {
    auto other = others.begin();
    for (const Touch& touch : touches) {
      while (other != others.end() && other->key < touch.key) ++other;
      visit(touch, other != others.end() && other->key == touch.key);
    }
  }

  std::vector<Touch> now, sorted, before;
  std::vector<std::pair<uint64_t, uint32_t>> order, spare;
};

}  // namespace Engine

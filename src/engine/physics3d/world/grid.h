#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics3d/aabb.h"

namespace Engine::Sim3D {

struct Proxy;

// Finds the colliders near a box. Its square cells lie on the ground and wrap around, so it has no edge, and
// it is built in linear time: cheaper than keeping a tree in order when nearly everything moves each step.
class Grid {
 public:
  struct Item {
    Aabb bounds;
    Proxy* proxy;
    int x, z;  // its first cell
  };

  void Build(std::span<Proxy* const> proxies);

  // Calls `visit(proxy)` once for each whose bounds meet `box`.
  template <class Visit>
  void Query(const Aabb& box, Visit&& visit) const {
    const Cells cells = CellsOf(box);
    const bool scan = cells.Count() * 4 >= static_cast<int64_t>(firstLarge);
    for (size_t i = scan ? 0 : firstLarge; i < items.size(); ++i) {
      if (items[i].bounds.Intersects(box)) visit(*items[i].proxy);
    }
    if (scan) return;
    for (int z = cells.z0; z <= cells.z1; ++z) {
      for (int x = cells.x0; x <= cells.x1; ++x) {
        const size_t bucket = Bucket(x, z);
        for (uint32_t i = starts[bucket]; i < starts[bucket + 1]; ++i) {
          // Of the cells that the two share, only the first reports.
          const Item& item = items[entries[i]];
          const int elsewhere = (std::max(item.x, cells.x0) ^ x) | (std::max(item.z, cells.z0) ^ z);
          if (elsewhere == 0 && item.bounds.Intersects(box)) visit(*item.proxy);
        }
      }
    }
  }

 private:
  struct Cells {
    int64_t Count() const { return int64_t{x1 - x0 + 1} * (z1 - z0 + 1); }
    int x0, z0, x1, z1;
  };

  int Cell(float coordinate) const {
    constexpr float kFarthest = 1 << 20;
    // Shifted to be positive, where dropping the fraction rounds down. The order of the arguments tames a
    // NaN.
    return static_cast<int>(std::min(2 * kFarthest, std::max(0.f, coordinate * cellsPerUnit + kFarthest)));
  }
  Cells CellsOf(const Aabb& box) const {
    return {Cell(box.min.x), Cell(box.min.z), Cell(box.max.x), Cell(box.max.z)};
  }
  size_t Bucket(int x, int z) const {
    return static_cast<size_t>((z & (side - 1)) * side + (x & (side - 1)));
  }

  std::vector<Item> items;
  size_t firstLarge = 0;          // items from here on span too many cells to be listed in them
  std::vector<uint32_t> starts;   // of each bucket's run of `entries`
  std::vector<uint32_t> entries;  // indices of items
  float cellsPerUnit = 1;
  int side = 1;  // a power of two
};

}  // namespace Engine::Sim3D

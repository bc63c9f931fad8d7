#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics3d/aabb.h"

namespace Engine::Sim3D {

struct Proxy;

// Finds the colliders near a box. Its square cells lie on the ground and wrap around, so it has no edge. It
// is built in linear time, and then follows moves in time linear in the number of colliders that changed
// cells: cheaper than keeping a tree in order when nearly everything moves each step.
class Grid {
 public:
  struct Item {
    Aabb bounds;
    Proxy* proxy;
    int x, z;  // its first cell
  };

  void Build(std::span<Proxy* const> proxies);
  // Takes the new bounds of the colliders last built from, and leaves the grid as Build would. False, and the
  // grid must then be built, when they are not the same colliders in the same order, or one has grown too
  // large to be listed in cells, or shrunk to be listed again.
  bool Update(std::span<Proxy* const> proxies);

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
        for (const uint32_t index : buckets[Bucket(x, z)]) {
          // Of the cells that the two share, only the first reports.
          const Item& item = items[index];
          const int elsewhere = (std::max(item.x, cells.x0) ^ x) | (std::max(item.z, cells.z0) ^ z);
          if (elsewhere == 0 && item.bounds.Intersects(box)) visit(*item.proxy);
        }
      }
    }
  }

 private:
  struct Cells {
    int64_t Count() const { return int64_t{x1 - x0 + 1} * (z1 - z0 + 1); }
    bool operator==(const Cells&) const = default;
    int x0, z0, x1, z1;
  };
  struct Move {
    uint32_t item;
    Cells cells;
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

  template <class Visit>
  void ForEachBucket(const Cells& cells, Visit&& visit) {
    for (int z = cells.z0; z <= cells.z1; ++z) {
      for (int x = cells.x0; x <= cells.x1; ++x) visit(buckets[Bucket(x, z)]);
    }
  }

  std::vector<Item> items;
  size_t firstLarge = 0;                       // items from here on span too many cells to be listed in them
  std::vector<Cells> cellsOf;                  // for each item, those it is listed in
  std::vector<uint32_t> itemOf;                // for each collider built from
  std::vector<std::vector<uint32_t>> buckets;  // indices of items, in order
  std::vector<Move> moved;                     // of the update in hand
  float cellsPerUnit = 1;
  int side = 1;  // a power of two
};

}  // namespace Engine::Sim3D

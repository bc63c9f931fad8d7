#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics3d/aabb.h"

namespace Engine::Sim3D {

struct Proxy;

// Finds the colliders near a box. Its square cells lie on the ground and wrap around, so it has no edge. It
// is built in linear time, and then follows moves, and colliders that leave or join, in time linear in the
// number of colliders that changed cells: cheaper than keeping a tree in order when nearly everything moves
// each step.
class Grid {
 public:
  struct Item {
    Aabb bounds;  // empty once its collider has left
    Proxy* proxy;
    int x, z;         // its first cell
    uint32_t serial;  // its collider's, so that a query can pass over those it has seen without reading them
  };

  void Build(std::span<Proxy* const> proxies);
  // Takes the new bounds of the colliders, and leaves the grid as Build would. They may be those last built
  // from or updated to, less any that have left, followed by any that have joined. False, and the grid must
  // then be built, when they are not, or a collider has grown too large to be listed in cells or shrunk to be
  // listed again, or the grid would take another number of cells, or too many places stand empty.
  bool Update(std::span<Proxy* const> proxies);

  // Calls `visit(proxy)` once for each whose bounds meet `box` and whose serial is above `after`.
  template <class Visit>
  void Query(const Aabb& box, Visit&& visit, uint32_t after = 0) const {
    const Cells cells = CellsOf(box);
    const bool scan = cells.Count() * 4 >= static_cast<int64_t>(items.size() - empty);
    if (scan) {
      for (const Item& item : items) {
        if (item.proxy && item.serial > after && item.bounds.Intersects(box)) visit(*item.proxy);
      }
    }
    for (const Item& item : large) {
      if (item.serial > after && item.bounds.Intersects(box)) visit(*item.proxy);
    }
    if (scan) return;
    for (int z = cells.z0; z <= cells.z1; ++z) {
      for (int x = cells.x0; x <= cells.x1; ++x) {
        for (const uint32_t index : buckets[Bucket(x, z)]) {
          // Of the cells that the two share, only the first reports.
          const Item& item = items[index];
          const int elsewhere = (std::max(item.x, cells.x0) ^ x) | (std::max(item.z, cells.z0) ^ z);
          if (elsewhere == 0 && item.serial > after && item.bounds.Intersects(box)) visit(*item.proxy);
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
  // In `itemOf`, a collider that is listed in `large` rather than in cells.
  static constexpr uint32_t kLarge = ~0u;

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
  // Takes the item out of the buckets of its cells.
  void Unlist(uint32_t index);
  // Lists the large ones of `proxies`, last first, as a build leaves them.
  void ListLarge(std::span<Proxy* const> proxies);

  std::vector<Item> items;                     // listed in cells, in the order of their colliders
  std::vector<Item> large;                     // too wide to be listed in cells, in the opposite order
  size_t empty = 0;                            // items whose collider has left
  std::vector<Cells> cellsOf;                  // for each item, those it is listed in
  std::vector<uint32_t> itemOf, nextItemOf;    // for each collider, its item or kLarge
  std::vector<std::vector<uint32_t>> buckets;  // indices of items, in order
  std::vector<Move> moved;                     // of the update in hand
  std::vector<uint32_t> left, joined;          // items, of the update in hand
  float cellsPerUnit = 1;
  int side = 1;  // a power of two
};

}  // namespace Engine::Sim3D

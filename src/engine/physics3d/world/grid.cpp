#include "engine/physics3d/world/grid.h"

#include <utility>

#include "engine/base/prefetch.h"
#include "engine/physics3d/world/proxy.h"

namespace Engine::Sim3D {
namespace {

constexpr int kWidestSpan = 8;  // cells; no more than the side, or an item would enter one bucket twice
constexpr size_t kSamples = 15;
constexpr size_t kAhead = 8;  // colliders whose bounds an update asks for before it reads them

// The median width of a sample, so that one ground among many props does not decide the cell size.
float UsualWidth(std::span<Proxy* const> proxies) {
  float widths[kSamples];
  for (size_t i = 0; i < kSamples; ++i) {
    const Vec3 size = proxies[i * proxies.size() / kSamples]->bounds.Size();
    widths[i] = std::max({0.1f, size.x, size.z});
  }
  std::ranges::nth_element(widths, widths + kSamples / 2);
  return widths[kSamples / 2];
}

// Spanning too many cells to be listed in them.
bool IsLarge(const auto& cells) { return std::max(cells.x1 - cells.x0, cells.z1 - cells.z0) >= kWidestSpan; }

int SideFor(size_t count) {
  int side = kWidestSpan;
  while (static_cast<size_t>(side * side) < 2 * count) side *= 2;
  return side;
}

}  // namespace

void Grid::Build(std::span<Proxy* const> proxies) {
  items.clear();
  large.clear();
  cellsOf.clear();
  itemOf.resize(proxies.size());
  empty = 0;
  if (proxies.empty()) return;
  cellsPerUnit = 1 / (2 * UsualWidth(proxies));
  side = SideFor(proxies.size());

  buckets.resize(static_cast<size_t>(side * side));
  for (auto& bucket : buckets) bucket.clear();
  for (size_t i = 0; i < proxies.size(); ++i) {
    Proxy* proxy = proxies[i];
    const Cells cells = CellsOf(proxy->bounds);
    if (IsLarge(cells)) {
      itemOf[i] = kLarge;
      continue;
    }
    itemOf[i] = static_cast<uint32_t>(items.size());
    items.push_back({proxy->bounds, proxy, cells.x0, cells.z0, proxy->serial});
    cellsOf.push_back(cells);
  }
  ListLarge(proxies);
  for (uint32_t i = 0; i < items.size(); ++i) {
    ForEachBucket(cellsOf[i], [&](std::vector<uint32_t>& bucket) { bucket.push_back(i); });
  }
}

void Grid::ListLarge(std::span<Proxy* const> proxies) {
  large.clear();
  for (size_t i = proxies.size(); i-- > 0;) {
    if (itemOf[i] == kLarge) large.push_back({proxies[i]->bounds, proxies[i], 0, 0, proxies[i]->serial});
  }
}

void Grid::Unlist(uint32_t index) {
  ForEachBucket(cellsOf[index], [&](std::vector<uint32_t>& bucket) {
    bucket.erase(std::ranges::lower_bound(bucket, index));
  });
}

bool Grid::Update(std::span<Proxy* const> proxies) {
  if (proxies.empty() || itemOf.empty() || SideFor(proxies.size()) != side) return false;
  // Widths wobble in the last bit as things move, and so may the cells; every item is placed anew in them.
  cellsPerUnit = 1 / (2 * UsualWidth(proxies));
  moved.clear();
  left.clear();
  joined.clear();
  nextItemOf.resize(proxies.size());
  // Walks the colliders of last time beside the new ones: those missing have left, and those beyond joined.
  size_t before = 0, largeBefore = 0, largeNow = 0;
  auto previous = [&] {
    const uint32_t index = itemOf[before];
    return index != kLarge ? items[index].proxy : large[large.size() - 1 - largeBefore].proxy;
  };
  auto leave = [&] {
    if (itemOf[before] == kLarge) {
      ++largeBefore;
    } else {
      left.push_back(itemOf[before]);
    }
    ++before;
  };
  for (size_t i = 0; i < proxies.size(); ++i) {
    if (i + kAhead < proxies.size()) Prefetch<sizeof(Aabb)>(&proxies[i + kAhead]->bounds);
    Proxy* proxy = proxies[i];
    const Cells cells = CellsOf(proxy->bounds);
    const bool isLarge = IsLarge(cells);
    largeNow += isLarge;
    while (before < itemOf.size() && previous() != proxy) leave();
    if (before == itemOf.size()) {
      nextItemOf[i] = kLarge;
      if (isLarge) continue;
      nextItemOf[i] = static_cast<uint32_t>(items.size());
      joined.push_back(nextItemOf[i]);
      items.push_back({proxy->bounds, proxy, cells.x0, cells.z0, proxy->serial});
      cellsOf.push_back(cells);
      continue;
    }
    const uint32_t index = itemOf[before++];
    if (isLarge != (index == kLarge)) return false;
    nextItemOf[i] = index;
    if (isLarge) {
      ++largeBefore;
      continue;
    }
    items[index].bounds = proxy->bounds;
    items[index].serial = proxy->serial;
    if (cells != cellsOf[index]) moved.push_back({index, cells});
  }
  while (before < itemOf.size()) leave();
  // A query that reads every item reads the empty ones too.
  if ((empty + left.size()) * 4 > items.size()) return false;

  for (const uint32_t index : left) {
    Unlist(index);
    items[index] = {Aabb(), nullptr, 0, 0, 0};
  }
  empty += left.size();
  for (const auto& [index, cells] : moved) {
    Unlist(index);
    ForEachBucket(cells, [&](std::vector<uint32_t>& bucket) {
      bucket.insert(std::ranges::lower_bound(bucket, index), index);
    });
    cellsOf[index] = cells;
    items[index].x = cells.x0;
    items[index].z = cells.z0;
  }
  // They come after every other item, in order.
  for (const uint32_t index : joined) {
    ForEachBucket(cellsOf[index], [&](std::vector<uint32_t>& bucket) { bucket.push_back(index); });
  }
  std::swap(itemOf, nextItemOf);
  if (largeNow > 0 || !large.empty()) ListLarge(proxies);
  return true;
}

}  // namespace Engine::Sim3D

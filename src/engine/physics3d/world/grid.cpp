#include "engine/physics3d/world/grid.h"

#include <utility>

#include "engine/physics3d/world/proxy.h"

namespace Engine::Sim3D {
namespace {

constexpr int kWidestSpan = 8;  // cells; no more than the side, or an item would enter one bucket twice
constexpr size_t kSamples = 15;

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

}  // namespace

void Grid::Build(std::span<Proxy* const> proxies) {
  items.resize(proxies.size());
  cellsOf.resize(proxies.size());
  itemOf.resize(proxies.size());
  firstLarge = 0;
  if (proxies.empty()) return;
  cellsPerUnit = 1 / (2 * UsualWidth(proxies));
  for (side = kWidestSpan; static_cast<size_t>(side * side) < 2 * proxies.size();) side *= 2;

  buckets.resize(static_cast<size_t>(side * side));
  for (auto& bucket : buckets) bucket.clear();
  size_t back = items.size();
  for (size_t i = 0; i < proxies.size(); ++i) {
    Proxy* proxy = proxies[i];
    const Cells cells = CellsOf(proxy->bounds);
    const auto index = static_cast<uint32_t>(IsLarge(cells) ? --back : firstLarge++);
    itemOf[i] = index;
    items[index] = {proxy->bounds, proxy, cells.x0, cells.z0};
    cellsOf[index] = cells;
  }
  for (uint32_t i = 0; i < firstLarge; ++i) {
    ForEachBucket(cellsOf[i], [&](std::vector<uint32_t>& bucket) { bucket.push_back(i); });
  }
}

bool Grid::Update(std::span<Proxy* const> proxies) {
  if (proxies.size() != items.size() || proxies.empty()) return false;
  // Widths wobble in the last bit as things move, and so may the cells; every item is placed anew in them.
  const float before = std::exchange(cellsPerUnit, 1 / (2 * UsualWidth(proxies)));
  moved.clear();
  for (size_t i = 0; i < proxies.size(); ++i) {
    const uint32_t index = itemOf[i];
    const Cells cells = CellsOf(proxies[i]->bounds);
    if (items[index].proxy != proxies[i] || IsLarge(cells) != (index >= firstLarge)) {
      cellsPerUnit = before;
      return false;
    }
    items[index].bounds = proxies[i]->bounds;
    if (index < firstLarge && cells != cellsOf[index]) moved.push_back({index, cells});
  }
  for (const auto& [index, cells] : moved) {
    ForEachBucket(cellsOf[index], [&](std::vector<uint32_t>& bucket) {
      bucket.erase(std::ranges::lower_bound(bucket, index));
    });
    ForEachBucket(cells, [&](std::vector<uint32_t>& bucket) {
      bucket.insert(std::ranges::lower_bound(bucket, index), index);
    });
    cellsOf[index] = cells;
    items[index].x = cells.x0;
    items[index].z = cells.z0;
  }
  return true;
}

}  // namespace Engine::Sim3D

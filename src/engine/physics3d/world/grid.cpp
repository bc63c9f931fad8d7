#include "engine/physics3d/world/grid.h"

#include <cmath>

#include "engine/physics3d/world/proxy.h"

namespace Engine::Sim3D {
namespace {

constexpr int kWidestSpan = 8;  // cells; no more than the side, or an item would enter one bucket twice
constexpr size_t kSamples = 15;

// The median width of a sample, so that one ground among many props does not decide the cell size.
float UsualWidth(std::span<Proxy* const> proxies);

// Twice the usual width, as the nearest power of two: it stays the same while things move and their widths
// wobble in the last bit, so that moves need no new build.
float CellsPerUnit(std::span<Proxy* const> proxies) {
  return std::exp2(-1 - std::round(std::log2(UsualWidth(proxies))));
}

float UsualWidth(std::span<Proxy* const> proxies) {
  float widths[kSamples];
  for (size_t i = 0; i < kSamples; ++i) {
    const Vec3 size = proxies[i * proxies.size() / kSamples]->bounds.Size();
    widths[i] = std::max({0.1f, size.x, size.z});
  }
  std::ranges::nth_element(widths, widths + kSamples / 2);
  return widths[kSamples / 2];
}

}  // namespace

void Grid::Build(std::span<Proxy* const> proxies) {
  items.resize(proxies.size());
  itemOf.resize(proxies.size());
  firstLarge = 0;
  if (proxies.empty()) return;
  cellsPerUnit = CellsPerUnit(proxies);
  for (side = kWidestSpan; static_cast<size_t>(side * side) < 2 * proxies.size();) side *= 2;

  buckets.resize(static_cast<size_t>(side * side));
  for (auto& bucket : buckets) bucket.clear();
  size_t back = items.size();
  for (size_t i = 0; i < proxies.size(); ++i) {
    Proxy* proxy = proxies[i];
    const Cells cells = CellsOf(proxy->bounds);
    const bool large = std::max(cells.x1 - cells.x0, cells.z1 - cells.z0) >= kWidestSpan;
    itemOf[i] = static_cast<uint32_t>(large ? --back : firstLarge++);
    items[itemOf[i]] = {proxy->bounds, proxy, cells.x0, cells.z0, cells.x1, cells.z1};
  }
  for (uint32_t i = 0; i < firstLarge; ++i) {
    const Item& item = items[i];
    ForEachBucket({item.x, item.z, item.x1, item.z1},
                  [&](std::vector<uint32_t>& bucket) { bucket.push_back(i); });
  }
}

bool Grid::Update(std::span<Proxy* const> proxies) {
  if (proxies.size() != items.size() || proxies.empty() || CellsPerUnit(proxies) != cellsPerUnit)
    return false;
  for (size_t i = 0; i < proxies.size(); ++i) {
    const Cells cells = CellsOf(proxies[i]->bounds);
    const bool large = std::max(cells.x1 - cells.x0, cells.z1 - cells.z0) >= kWidestSpan;
    if (items[itemOf[i]].proxy != proxies[i] || large != (itemOf[i] >= firstLarge)) return false;
  }
  for (size_t i = 0; i < proxies.size(); ++i) {
    const auto index = itemOf[i];
    Item& item = items[index];
    item.bounds = item.proxy->bounds;
    const Cells cells = CellsOf(item.bounds);
    if (index >= firstLarge ||
        (cells.x0 == item.x && cells.z0 == item.z && cells.x1 == item.x1 && cells.z1 == item.z1))
      continue;
    ForEachBucket({item.x, item.z, item.x1, item.z1}, [&](std::vector<uint32_t>& bucket) {
      bucket.erase(std::ranges::lower_bound(bucket, index));
    });
    ForEachBucket(cells, [&](std::vector<uint32_t>& bucket) {
      bucket.insert(std::ranges::lower_bound(bucket, index), index);
    });
    item.x = cells.x0;
    item.z = cells.z0;
    item.x1 = cells.x1;
    item.z1 = cells.z1;
  }
  return true;
}

}  // namespace Engine::Sim3D

#include "engine/physics3d/world/grid.h"

#include <numeric>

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

}  // namespace

void Grid::Build(std::span<Proxy* const> proxies) {
  items.resize(proxies.size());
  firstLarge = 0;
  if (proxies.empty()) return;
  cellsPerUnit = 1 / (2 * UsualWidth(proxies));
  for (side = kWidestSpan; static_cast<size_t>(side * side) < 2 * proxies.size();) side *= 2;

  auto forEachBucket = [&](const Cells& cells, auto visit) {
    for (int z = cells.z0; z <= cells.z1; ++z) {
      for (int x = cells.x0; x <= cells.x1; ++x) visit(starts[Bucket(x, z)]);
    }
  };
  starts.assign(static_cast<size_t>(side * side) + 1, 0);
  size_t back = items.size();
  for (Proxy* proxy : proxies) {
    const Cells cells = CellsOf(proxy->bounds);
    const bool large = std::max(cells.x1 - cells.x0, cells.z1 - cells.z0) >= kWidestSpan;
    items[large ? --back : firstLarge++] = {proxy->bounds, proxy, cells.x0, cells.z0};
    if (!large) forEachBucket(cells, [](uint32_t& count) { ++count; });
  }
  // Each bucket's count becomes its end, and filling it from the back leaves its start.
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  entries.resize(starts.back());
  for (auto i = static_cast<uint32_t>(firstLarge); i-- > 0;) {
    forEachBucket(CellsOf(items[i].bounds), [&](uint32_t& end) { entries[--end] = i; });
  }
}

}  // namespace Engine::Sim3D

/*
 * Keeps one table of layer names, whose index is the layer's number. Declare fixes the names;
 * otherwise Index fills the first empty slot when it meets a new name, so numbers follow the order
 * of first use.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

std::array<std::string, Layers::kCount> table{"Default"};
bool declared = false;

}  // namespace

int Layers::Index(std::string_view name) {
  // Free slots hold "", which an empty name would otherwise match.
  if (name.empty()) return -1;
  auto found = std::ranges::find(table, name);
  if (found == table.end() && !declared) {
    found = std::ranges::find(table, "");
    if (found != table.end()) *found = name;
  }
  return found != table.end() ? static_cast<int>(found - table.begin()) : -1;
}

const std::string& Layers::Name(int layer) { return table[std::clamp(layer, 0, kCount - 1)]; }

std::vector<std::string> Layers::Names() { return {table.begin(), table.end()}; }

void Layers::Declare(const std::vector<std::string>& names) {
  table = {"Default"};
  std::copy_n(names.begin(), std::min(names.size(), table.size()), table.begin());
  declared = !names.empty();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // An unknown name gives -1, which Only turns into no bits.
  for (const std::string_view name : names) mask = mask | Only(Layers::Index(name));
  return mask;
}

}  // namespace Engine

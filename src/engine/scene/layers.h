#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Up to 32 named layers; layer 0 is "Default". A game lists its own in "Layers.json", an array of
// names by number (with "" for a gap). Without that file a name gets a number when first used.
namespace Layers {

inline constexpr int kCount = 32;

// -1 for a name that the game's list lacks.
int Index(std::string_view name);
const std::string& Name(int layer);
std::vector<std::string> Names();
// An empty list goes back to numbering on first use.
void Declare(const std::vector<std::string>& names);

}  // namespace Layers

// In content: a list of layer names, or "all".
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Only(int layer) { return {layer >= 0 ? 1u << layer : 0}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const { return (bits & Only(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine

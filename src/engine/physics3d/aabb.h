#pragma once

#include "engine/base/math.h"

namespace Engine {

// A box along the world's axes. The default one is empty.
struct Aabb {
  static Aabb Around(Vec3 center, Vec3 half) { return {center - half, center + half}; }

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const { return Intersects({point, point}); }
  bool Intersects(const Aabb& other) const {
    // Without branches: among neighbours their outcome cannot be predicted.
    return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.y <= other.max.y) & (other.min.y <= max.y) &
           (min.z <= other.max.z) & (other.min.z <= max.z);
  }
  Aabb Joined(const Aabb& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Aabb Grown(float margin) const { return {min - margin, max + margin}; }
  Aabb Moved(Vec3 offset) const { return {min + offset, max + offset}; }

  Vec3 min{1e30f};
  Vec3 max{-1e30f};
};

}  // namespace Engine

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/navigation/walker_size.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

// The ground that a walker can reach, baked by Recast and searched by Detour. It knows nothing of the scene,
// so it can be built on another thread.
class WalkMesh {
 public:
  // Three corners a triangle. Throws std::runtime_error when they leave nothing to walk on.
  WalkMesh(const std::vector<Vec3>& triangles, const WalkerSize& size, float cellSize);

  std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to, float maxDistance) const;

 private:
  struct Place {
    unsigned polygon;
    Vec3 point;
  };
  std::optional<Place> Locate(Vec3 point, float maxDistance) const;
  bool IsClear(const Place& from, Vec3 to) const;

  std::shared_ptr<dtNavMesh> mesh;
  std::shared_ptr<dtNavMeshQuery> query;
};

}  // namespace Engine

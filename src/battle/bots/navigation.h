#pragma once

#include "core/registry/static_behaviour.h"
#include "engine/prelude.h"

namespace Qavo {

class IAI;

// Paths for bots. The first corner of a path is its start.
class INavigation {
 public:
  static constexpr StaticType kKey = StaticType::Navigation;
  virtual ~INavigation() = default;

  // Empty when there is no path.
  virtual std::vector<Vec3> GetWay(Vec3 origin, Vec3 point, const IAI* ai) = 0;
  // As many corners as fit. Gives how many it wrote: 0 or less when there is no path.
  virtual int GetWayNonAlloc(Vec3 origin, Vec3 point, const IAI* ai, std::span<Vec3> corners) = 0;
  // The nearest place on the navigation mesh within 5, else the point itself.
  virtual Vec3 GetPoint(Vec3 point) = 0;
};

class NavigationSystem : public StaticBehaviour, public INavigation {
 public:
  StaticType ServiceKey() const override { return kKey; }
  Vec3 GetPoint(Vec3 point) override;
};

// On the scene's NavMeshSurface.
class NavigationSystemUNavMesh : public NavigationSystem {
 public:
  std::vector<Vec3> GetWay(Vec3 origin, Vec3 point, const IAI* ai) override;
  int GetWayNonAlloc(Vec3 origin, Vec3 point, const IAI* ai, std::span<Vec3> corners) override;
};

// Finds no paths, so that bots head straight for their targets.
class NavigationSystemAStar : public NavigationSystem {
 public:
  std::vector<Vec3> GetWay(Vec3, Vec3, const IAI*) override { return {}; }
  int GetWayNonAlloc(Vec3, Vec3, const IAI*, std::span<Vec3>) override { return -1; }
};

}  // namespace Qavo

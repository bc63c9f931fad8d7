/*
 * Passes path and nearest-point queries on to the engine's navigation mesh; which brain asks makes
 * no difference to the answer.
 */
#include "battle/bots/navigation.h"

#include "engine/navigation/nav_mesh.h"

namespace Qavo {

Vec3 NavigationSystem::GetPoint(Vec3 point) { return NavMesh::NearestPoint(point).value_or(point); }

std::vector<Vec3> NavigationSystemUNavMesh::GetWay(Vec3 origin, Vec3 point, const IAI*) {
  return NavMesh::FindPath(origin, point);
}

int NavigationSystemUNavMesh::GetWayNonAlloc(Vec3 origin, Vec3 point, const IAI*, std::span<Vec3> corners) {
  return NavMesh::FindPath(origin, point, corners);
}

}  // namespace Qavo

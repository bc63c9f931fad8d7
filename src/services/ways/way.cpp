/*
 * Gathers a path's waypoints on first use and finds the one nearest to a place. The list is kept
 * once it has points, and distances use the positions stored in the waypoints, not where their
 * objects are now.
 */
#include "services/ways/way.h"

#include <limits>

namespace Qavo {

void Waypoint::Describe(Fields<Waypoint>& fields) { fields.Optional("type", &Waypoint::type); }

void Waypoint::OnCreated() { position = Owner()->Position(); }

void Way::Describe(Fields<Way>& fields) { fields.Optional("mode", &Way::mode); }

const std::vector<Handle<Waypoint>>& Way::Waypoints() {
  if (!waypoints.empty()) return waypoints;
  for (Waypoint* point : Owner()->GetComponentsInChildren<Waypoint>()) waypoints.push_back(point);
  if (waypoints.empty()) {
    // Only direct children become waypoints here, and each lacking the component gets one.
    for (SceneObject* child : Owner()->Children()) {
      waypoints.push_back(child->GetOrAddComponent<Waypoint>());
      waypoints.back()->position = child->Position();  // an inactive child has had no creation hook
    }
  }
  // The index must equal the place in the list, because GetNearIndex returns it as such.
  for (size_t i = 0; i < waypoints.size(); ++i) waypoints[i]->index = static_cast<int>(i);
  return waypoints;
}

Waypoint* Way::GetNear(Vec3 position) {
  Waypoint* nearest = nullptr;
  float least = std::numeric_limits<float>::infinity();
  for (Waypoint* point : Waypoints()) {
    // Ties keep the earlier point: distances 3, 2, 2 give index 1.
    if (!point || glm::distance(point->position, position) >= least) continue;
    nearest = point;
    least = glm::distance(point->position, position);
  }
  return nearest;
}

int Way::GetNearIndex(Vec3 position) {
  const Waypoint* nearest = GetNear(position);
  // 0 is also the index of the first point, so it does not prove that the way has any.
  return nearest ? nearest->index : 0;
}

std::string Way::ToString() { return fmt::format("{}({})", Owner()->name, Waypoints().size()); }

}  // namespace Qavo

/*
 * Follows a path from NavMesh, spending each frame's distance along its corners and turning
 * towards the way moved.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh.h"

namespace Engine {

void NavMeshAgent::Describe(Fields<NavMeshAgent>& fields) {
  fields.Optional("speed", &NavMeshAgent::speed)
      .Optional("angularSpeed", &NavMeshAgent::angularSpeed)
      .Optional("acceleration", &NavMeshAgent::acceleration);
}

bool NavMeshAgent::SetDestination(Vec3 point) {
  corners = NavMesh::FindPath(Owner()->Position(), point);
  // Reversed so that pop_back removes the corner just reached.
  std::ranges::reverse(corners);
  return HasPath();
}

void NavMeshAgent::OnFrame() {
  pace = HasPath() ? MoveTowards(pace, speed, acceleration * Time::Delta()) : 0;
  if (!HasPath()) return;
  const Vec3 from = Owner()->Position();
  Vec3 at = from;
  // With 0.5 to go and a corner 0.2 away, the remaining 0.3 is spent towards the next corner.
  for (float left = pace * Time::Delta(); HasPath(); corners.pop_back()) {
    const float distance = glm::distance(at, corners.back());
    at = MoveTowards(at, corners.back(), left);
    if ((left -= distance) < 0) break;
  }
  Owner()->SetPosition(at);
  // Height is left out to keep the object upright on slopes.
  if (const Vec3 heading = (at - from) * Vec3(1, 0, 1); heading != Vec3(0)) {
    Owner()->SetRotation(
        RotateTowards(Owner()->Rotation(), LookRotation(heading), angularSpeed * Time::Delta()));
  }
}

}  // namespace Engine

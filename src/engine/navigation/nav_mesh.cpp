/*
 * Answers path and nearest-point questions from the walk mesh of the surface enabled last. A
 * surface bakes its mesh on another thread, started by Start or by the first question, and Ground
 * waits for the result and keeps it. Without a mesh the answers are empty.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/recast/walk_mesh.h"
#include "engine/physics3d/physics.h"

namespace Engine {
namespace {

std::vector<NavMeshSurface*> surfaces;

// The last surface decides alone: if its bake failed, earlier ones are not asked.
const WalkMesh* CurrentGround() { return surfaces.empty() ? nullptr : surfaces.back()->Ground(); }

}  // namespace

void WalkerSize::Describe(Fields<WalkerSize>& fields) {
  fields.Optional("radius", &WalkerSize::radius)
      .Optional("height", &WalkerSize::height)
      .Optional("climb", &WalkerSize::climb)
      .Optional("slope", &WalkerSize::slope);
}

void NavMeshSurface::Describe(Fields<NavMeshSurface>& fields) {
  fields.Optional("layers", &NavMeshSurface::layers)
      .Optional("walker", &NavMeshSurface::walker)
      .Optional("cellSize", &NavMeshSurface::cellSize);
}

void NavMeshSurface::Bake() {
  requested = true;
  ground.reset();
  // The triangles are gathered here on the calling thread and the settings copied, so the worker
  // touches neither the scene nor this object.
  baking = std::async(std::launch::async,
                      [triangles = Physics::SceneryTriangles(layers), size = walker, cell = cellSize] {
                        return std::make_shared<WalkMesh>(triangles, size, cell);
                      });
}

const WalkMesh* NavMeshSurface::Ground() {
  if (!requested) Bake();
  try {
    // get() waits, then leaves the future invalid, even when it throws, so a failed bake is logged
    // once and ground stays null until the next Bake.
    if (baking.valid()) ground = baking.get();
  } catch (const std::exception& error) {
    Log::Fault("{} has no navigation mesh: {}", Owner()->Path(), error.what());
  }
  return ground.get();
}

void NavMeshSurface::OnEnabled() { surfaces.push_back(this); }
void NavMeshSurface::OnDisabled() { std::erase(surfaces, this); }

void NavMeshSurface::Start() {
  if (!requested) Bake();
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) {
  const WalkMesh* ground = CurrentGround();
  return ground ? ground->FindPath(from, to, kReach) : std::vector<Vec3>();
}

int NavMesh::FindPath(Vec3 from, Vec3 to, std::span<Vec3> corners) {
  const std::vector<Vec3> path = FindPath(from, to);
  const size_t count = std::min(path.size(), corners.size());
  std::copy_n(path.begin(), count, corners.begin());
  return static_cast<int>(count);
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float maxDistance) {
  const WalkMesh* ground = CurrentGround();
  return ground ? ground->NearestPoint(point, maxDistance) : std::nullopt;
}

void RegisterNavigation() { Types::Register<NavMeshSurface, NavMeshAgent>(); }

}  // namespace Engine

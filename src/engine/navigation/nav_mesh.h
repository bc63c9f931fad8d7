#pragma once

#include <future>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/walker_size.h"
#include "engine/scene/component.h"

namespace Engine {

class WalkMesh;

// The ground that bots may walk on: the largest connected stretch of what the scene's solid colliders without
// a Rigidbody offer. The surface enabled last answers the questions of NavMesh.
class NavMeshSurface : public Component {
 public:
  static void Describe(Fields<NavMeshSurface>& fields);

  // Takes the colliders as they are now; it does so by itself when it starts. The work goes on beside the
  // game, and the first question waits for it.
  void Bake();
  // Null when there is nothing to walk on.
  const WalkMesh* Ground();

  LayerMask layers = LayerMask::All();
  WalkerSize walker;
  float cellSize = 0.5f;  // half of it takes four times as long to bake

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void Start() override;

 private:
  bool requested = false;
  std::future<std::shared_ptr<WalkMesh>> baking;
  std::shared_ptr<WalkMesh> ground;
};

namespace NavMesh {

// How far from the ground the ends of a path may be.
inline constexpr float kReach = 5;

// The corners of the way, both ends included and moved onto the ground. Empty when there is none.
std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
// The same, as many corners as fit. Returns how many it wrote.
int FindPath(Vec3 from, Vec3 to, std::span<Vec3> corners);

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance = kReach);

}  // namespace NavMesh

void RegisterNavigation();

}  // namespace Engine

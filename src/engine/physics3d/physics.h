#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics3d/character_mover.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/contact_listener.h"
#include "engine/physics3d/rigidbody.h"

namespace Engine {

struct RayHit {
  Handle<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

enum class Triggers { Hit, Ignore };

// Questions about the scene's 3D colliders. A collider enabled since the last physics step is found where it
// is now, any other as that step left it.
namespace Physics {

inline constexpr float kEndless = std::numeric_limits<float>::infinity();

// The nearest hit. A ray misses a collider that it starts inside; its direction may have any length.
std::optional<RayHit> Raycast(const Ray& ray, float length = kEndless, LayerMask mask = LayerMask::All(),
                              Triggers triggers = Triggers::Hit);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = LayerMask::All(),
                               Triggers triggers = Triggers::Hit);

// The colliders that touch a sphere, those with the nearest centres first.
std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                                            Triggers triggers = Triggers::Hit);
// The same, as many as fit into `found`. Returns how many it wrote.
int OverlapSphere(Vec3 center, float radius, std::span<Handle<Collider>> found,
                  LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);
bool CheckSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                 Triggers triggers = Triggers::Hit);

// Lets the questions above see every move and change made since the last step. It visits every collider.
void Sync();

// The solid colliders that have no Rigidbody, as three corners a triangle, wound so that cross(b - a, c - a)
// points outwards. Round ones are coarse.
std::vector<Vec3> SceneryTriangles(LayerMask mask);

}  // namespace Physics

void RegisterPhysics3D();

}  // namespace Engine

/*
 * Answers ray and sphere questions about the 3D colliders and hooks the physics world into the
 * scene's phases. A question first asks World::Near() for the proxies around a box, filtered by
 * layer and role, and then tests their solids exactly. Equal distances are settled by the proxy's
 * serial, so answers do not hang on the order in which Near() lists them. Apart from
 * SceneryTriangles(), which calls Sync() itself, the questions do not sync first.
 */
#include "engine/physics3d/physics.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/physics3d/bullet/shapes.h"
#include "engine/physics3d/world/world.h"
#include "engine/scene/scene.h"

namespace Engine {

using Sim3D::Proxy;
using Sim3D::Solid;
using Sim3D::World;

namespace {

Sim3D::Roles RolesFor(Triggers triggers) {
  return triggers == Triggers::Hit ? Sim3D::kAllRoles : Sim3D::kSolidRoles;
}

struct Overlap {
  bool operator<(const Overlap& other) const {
    return std::tie(distance, proxy->serial) < std::tie(other.distance, other.proxy->serial);
  }

  float distance;
  const Proxy* proxy;
};

// Distance runs to the solid's centre, not its surface, so a long wall that the sphere touches can
// rank behind a small crate. Only the first `most` are put in order; SIZE_MAX keeps them all.
std::vector<Overlap> FindOverlaps(Vec3 center, float radius, LayerMask mask, Triggers triggers, size_t most) {
  std::vector<Overlap> overlaps;
  const Solid sphere = Solid::Sphere(center, radius);
  for (const Proxy* proxy : World::Get().Near(sphere.Bounds(), mask.bits, RolesFor(triggers))) {
    if (FindContact(sphere, proxy->solid))
      overlaps.push_back({glm::distance(center, proxy->solid.center), proxy});
  }
  most = std::min(most, overlaps.size());
  std::partial_sort(overlaps.begin(), overlaps.begin() + static_cast<long>(most), overlaps.end());
  overlaps.resize(most);
  return overlaps;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask mask, Triggers triggers) {
  const float size = glm::length(ray.direction);
  // Written as negations so that NaN is turned away too, along with a zero direction and a
  // negative length.
  if (!(size > 0) || !(length >= 0)) return {};
  // An endless ray needs a finite end: infinity times a zero direction component would be NaN.
  length = std::min(length, 1e6f);
  const Vec3 direction = ray.direction / size, end = ray.origin + direction * length;
  // A zero component divides to infinity; the clamp makes it 1e20, which times zero is still a
  // number.
  const Vec3 inverse = glm::clamp(1.f / direction, -1e20f, 1e20f);
  const Aabb span{glm::min(ray.origin, end), glm::max(ray.origin, end)};
  std::optional<RayHit> nearest;
  uint32_t serial = 0;
  for (const Proxy* proxy : World::Get().Near(span, mask.bits, RolesFor(triggers))) {
    // `length` shrinks to the nearest hit so far, so colliders whose bounds lie beyond it skip the
    // exact cast.
    if (!Sim3D::RayMeets(proxy->bounds, ray.origin, inverse, length)) continue;
    const auto hit = CastRay(proxy->solid, ray.origin, direction, length);
    // Of two hits at distance 4 with serials 7 and 3, the one with 3 is kept, whichever comes
    // first.
    if (!hit || (nearest && hit->distance == length && proxy->serial > serial)) continue;
    length = hit->distance;
    serial = proxy->serial;
    nearest = RayHit{proxy->handle, ray.origin + direction * length, hit->normal, length};
  }
  return nearest;
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
  // With `from` equal to `to` the direction is zero, and Raycast() finds nothing.
  return Raycast({from, to - from}, glm::distance(from, to), mask, triggers);
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                     Triggers triggers) {
  std::vector<Handle<Collider>> found;
  for (const Overlap& overlap : FindOverlaps(center, radius, mask, triggers, SIZE_MAX)) {
    found.push_back(overlap.proxy->handle);
  }
  return found;
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Handle<Collider>> found, LayerMask mask,
                           Triggers triggers) {
  int count = 0;
  // The span's size is the limit, so the nearest ones are kept when there are too many, and an
  // empty span gives 0.
  for (const Overlap& overlap : FindOverlaps(center, radius, mask, triggers, found.size())) {
    found[count++] = overlap.proxy->handle;
  }
  return count;
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
  return !FindOverlaps(center, radius, mask, triggers, 1).empty();
}

void Physics::Sync() { World::Get().Sync(); }

std::vector<Vec3> Physics::SceneryTriangles(LayerMask mask) {
  Sync();
  std::vector<Vec3> triangles;
  const Aabb everywhere = Aabb::Around(Vec3(0), Vec3(1e6f));
  for (const Proxy* proxy : World::Get().Near(everywhere, mask.bits, 1 << Sim3D::kScenery)) {
    AppendTriangles(proxy->solid, triangles);
  }
  return triangles;
}

void RegisterPhysics3D() {
  Types::Register<PhysicsMaterial, Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
                  CharacterMover>();
  Scene::AddSystem(Phase::Physics, [] { World::Get().Step(Time::PhysicsDelta()); });
  Scene::AddSystem(Phase::AfterPhysics, [] { World::Get().Interpolate(Time::PhysicsBlend()); });
  Scene::AddSystem(Phase::Reset, [] { World::Get().Reset(); });
}

}  // namespace Engine

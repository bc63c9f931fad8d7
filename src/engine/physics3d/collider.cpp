/*
 * Turns the fields of the collider types into a ColliderShape and keeps their entry in the 3D
 * world. Enabling adds the component to the World and stores the proxy that comes back; disabling
 * gives that proxy up, so a null `proxy` makes Body() answer null and WorldBounds() an empty box.
 * Both have the World bring the proxy up to date before they read it.
 */
#include "engine/physics3d/collider.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics3d/world/world.h"
#include "engine/render/mesh/mesh.h"

namespace Engine {

void PhysicsMaterial::Describe(Fields<PhysicsMaterial>& fields) {
  fields.Optional("friction", &PhysicsMaterial::friction)
      .Optional("bounciness", &PhysicsMaterial::bounciness);
}

void Collider::Describe(Fields<Collider>& fields) {
  fields.Optional("isTrigger", &Collider::isTrigger).Optional("material", &Collider::material);
}

Rigidbody* Collider::Body() const {
  if (!proxy) return nullptr;
  Sim3D::World::Get().Link(*proxy);
  return proxy->body ? proxy->body->rigidbody : nullptr;
}

Aabb Collider::WorldBounds() const {
  if (!proxy) return {};
  Sim3D::World::Get().RefreshNow(*proxy);
  return proxy->bounds;
}

void Collider::OnEnabled() { proxy = &Sim3D::World::Get().Add(*this); }

void Collider::OnDisabled() {
  // `proxy` is already null when Remove() runs, so a second call does nothing.
  if (proxy) Sim3D::World::Get().Remove(*std::exchange(proxy, nullptr));
}

void Collider::OnParentChanged() {
  // Only clears the mark. Body() calls Link() before it reads `proxy->body`, so nothing is looked
  // up here.
  if (proxy) proxy->isLinked = false;
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
  fields.Base<Collider>().Optional("center", &BoxCollider::center).Optional("size", &BoxCollider::size);
}

ColliderShape BoxCollider::Shape() const {
  return {.kind = ColliderShape::Kind::Box, .center = center, .size = size};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
  fields.Base<Collider>()
      .Optional("center", &SphereCollider::center)
      .Optional("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::Shape() const {
  return {.kind = ColliderShape::Kind::Sphere, .center = center, .size = {radius, 0, 0}};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
  fields.Base<Collider>()
      .Optional("center", &CapsuleCollider::center)
      .Optional("radius", &CapsuleCollider::radius)
      .Optional("height", &CapsuleCollider::height)
      .Optional("axis", &CapsuleCollider::axis);
}

ColliderShape CapsuleCollider::Shape() const {
  // An axis out of range is pulled in, 5 to 2 and -1 to 0.
  return {ColliderShape::Kind::Capsule, std::clamp(axis, 0, 2), center, {radius, height, 0}};
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
  fields.Base<Collider>().Optional("mesh", &MeshCollider::mesh).Optional("convex", &MeshCollider::convex);
}

ColliderShape MeshCollider::Shape() const {
  // The serial sits above the low 32 bits: serial 3 at revision 2 gives 0x300000002. No mesh gives
  // 0.
  return {.kind = convex ? ColliderShape::Kind::Hull : ColliderShape::Kind::Mesh,
          .mesh = mesh.get(),
          .meshState = mesh ? uint64_t{mesh->Serial()} << 32 | mesh->Revision() : 0};
}

}  // namespace Engine

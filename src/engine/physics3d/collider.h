#pragma once

#include <string>

#include "engine/physics3d/aabb.h"
#include "engine/scene/component.h"

namespace Engine {

class Mesh;
class Rigidbody;
namespace Sim3D {
class World;
struct Proxy;
}  // namespace Sim3D

// What a surface is made of. As an asset it is one object for each path, so it can be told by its address.
class PhysicsMaterial : public SharedObject {
 public:
  static void Describe(Fields<PhysicsMaterial>& fields);

  float friction = 0.6f;  // of a pair, the geometric mean counts
  float bounciness = 0;   // 0 to 1; of a pair, the greater counts
};

// A collider's authored form, in its object's space.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh, Hull };
  bool operator==(const ColliderShape&) const = default;

  Kind kind = Kind::Box;
  int axis = 1;
  Vec3 center{0};
  Vec3 size{0};  // of a sphere: radius; of a capsule: radius, height
  const Mesh* mesh = nullptr;
  uint64_t meshState = 0;  // differs for another mesh at the same address, and after an edit
};

// A shape that scales with its object, on that object's layer. It belongs to the nearest Rigidbody on its
// object or above; without one it is part of the scenery. Every field may be changed at any time; whatever it
// touches then enters afresh, as it does after a change of layer or being enabled again.
class Collider : public Component {
 public:
  static void Describe(Fields<Collider>& fields);

  virtual ColliderShape Shape() const = 0;

  // Null for scenery and while disabled.
  Rigidbody* Body() const;
  // Empty while disabled.
  Aabb WorldBounds() const;

  bool isTrigger = false;  // reports what it touches and stops nothing
  Shared<PhysicsMaterial> material;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override;

  friend class Sim3D::World;
  Sim3D::Proxy* proxy = nullptr;  // while enabled
};

class BoxCollider : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields);
  ColliderShape Shape() const override;

  Vec3 center{0};
  Vec3 size{1};
};

class SphereCollider : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& fields);
  ColliderShape Shape() const override;

  Vec3 center{0};
  float radius = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  static void Describe(Fields<CapsuleCollider>& fields);
  ColliderShape Shape() const override;

  Vec3 center{0};
  float radius = 0.5f;
  float height = 2;  // from tip to tip
  int axis = 1;      // 0 x, 1 y, 2 z
};

// The mesh's triangles, or their convex hull. On a Rigidbody it is always the hull.
class MeshCollider : public Collider {
 public:
  static void Describe(Fields<MeshCollider>& fields);
  ColliderShape Shape() const override;

  Shared<Mesh> mesh;  // without one it touches nothing
  bool convex = false;
};

}  // namespace Engine

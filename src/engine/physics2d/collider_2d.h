#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Rigidbody2D;
namespace Sim2D {
class World;
struct Proxy;
}  // namespace Sim2D

// A collider's authored form, in its object's space.
struct ColliderShape2D {
  enum class Kind { Polygon, Circle, Edges };
  bool operator==(const ColliderShape2D&) const = default;

  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;  // of a circle, its centre
  float radius = 0;
};

// A shape in the xy plane that scales with its object, on that object's layer. It belongs to the nearest
// Rigidbody2D on its object or above; without one it is part of the scenery. Every field may be changed at
// any time. A contact outlasts a change of size, but begins afresh after the collider was disabled.
class Collider2D : public Component {
 public:
  static void Describe(Fields<Collider2D>& fields);

  virtual ColliderShape2D Shape() const = 0;

  // Null for scenery and while disabled.
  Rigidbody2D* Body() const;

  // These go by where the object is now. A disabled collider holds no point, and nor does an edge.
  bool OverlapPoint(Vec2 worldPoint) const;
  Area WorldBounds() const;

  Vec2 offset{0};
  bool isTrigger = false;  // reports what it touches and stops nothing
  float friction = 0.4f;   // of a pair, the geometric mean counts
  float bounciness = 0;    // 0 to 1; of a pair, the greater counts

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override;

 private:
  friend class Sim2D::World;
  Sim2D::Proxy* proxy = nullptr;  // while enabled
};

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(Fields<BoxCollider2D>& fields);
  ColliderShape2D Shape() const override;

  Vec2 size{1};
};

class CircleCollider2D : public Collider2D {
 public:
  static void Describe(Fields<CircleCollider2D>& fields);
  ColliderShape2D Shape() const override;

  float radius = 0.5f;
};

// A line through its points, solid from both sides. Two of them pass through each other.
class EdgeCollider2D : public Collider2D {
 public:
  static void Describe(Fields<EdgeCollider2D>& fields);
  ColliderShape2D Shape() const override;

  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace Engine

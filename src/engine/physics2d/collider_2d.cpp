/*
 * Turns the authored fields of 2D colliders into shapes and registers enabled colliders with the
 * physics world. Enabling obtains a proxy and disabling gives it back; a change of parent only
 * flags it. The point and bounds queries place the authored shape in world space themselves, so
 * they see changes before the next step.
 */
#include "engine/physics2d/collider_2d.h"

#include "engine/content/fields.h"
#include "engine/physics2d/box2d/world.h"

namespace Engine {

using Kind = ColliderShape2D::Kind;

void Collider2D::Describe(Fields<Collider2D>& fields) {
  fields.Optional("offset", &Collider2D::offset)
      .Optional("isTrigger", &Collider2D::isTrigger)
      .Optional("friction", &Collider2D::friction)
      .Optional("bounciness", &Collider2D::bounciness);
}

Rigidbody2D* Collider2D::Body() const {
  if (!proxy) return nullptr;
  // The link may be out of date. Once renewed, the proxy has a body, if only one for scenery,
  // whose rigidbody is null.
  Sim2D::World::Get().Link(*proxy);
  return proxy->body->rigidbody;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  if (!proxy) return false;
  const ColliderShape2D shape = Sim2D::Placed(Shape(), Placement::Within(*Owner(), nullptr));
  if (shape.kind == Kind::Circle) return glm::distance(shape.points[0], worldPoint) <= shape.radius;
  if (shape.kind == Kind::Edges) return false;
  // Inside a convex outline, of either winding, it lies on the same side of every edge.
  bool left = false, right = false;
  for (size_t i = 0; i < shape.points.size(); ++i) {
    const Vec2 edge = shape.points[(i + 1) % shape.points.size()] - shape.points[i],
               to = worldPoint - shape.points[i];
    const float side = edge.x * to.y - edge.y * to.x;
    // The sign of the cross product tells the side. For a unit box at the origin, (0, 0) is left
    // of all four edges, while (1, 0) is left of the lower edge but right of the right one, so it
    // is outside. A point on an edge gives 0 there and still counts as inside.
    left |= side > 0;
    right |= side < 0;
  }
  return left != right;
}

Area Collider2D::WorldBounds() const {
  const ColliderShape2D shape = Sim2D::Placed(Shape(), Placement::Within(*Owner(), nullptr));
  if (shape.points.empty()) return {};
  Vec2 low = shape.points[0], high = low;
  for (Vec2 point : shape.points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // A circle has just its centre as a point, so the radius makes the box; for the other kinds it
  // is 0.
  return Area::Between(low - shape.radius, high + shape.radius);
}

void Collider2D::OnEnabled() { proxy = &Sim2D::World::Get().Add(*this); }

void Collider2D::OnDisabled() {
  if (proxy) Sim2D::World::Get().Remove(*std::exchange(proxy, nullptr));
}

void Collider2D::OnParentChanged() {
  // Another Rigidbody2D may now be the nearest, but the search waits until the body is needed.
  if (proxy) proxy->isLinked = false;
}

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
  fields.Base<Collider2D>().Optional("size", &BoxCollider2D::size);
}

ColliderShape2D BoxCollider2D::Shape() const {
  const Vec2 low = offset - size * 0.5f, high = offset + size * 0.5f;
  return {Kind::Polygon, {low, {high.x, low.y}, high, {low.x, high.y}}};
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
  fields.Base<Collider2D>().Optional("radius", &CircleCollider2D::radius);
}

ColliderShape2D CircleCollider2D::Shape() const { return {Kind::Circle, {offset}, radius}; }

void EdgeCollider2D::Describe(Fields<EdgeCollider2D>& fields) {
  fields.Base<Collider2D>().Optional("points", &EdgeCollider2D::points);
}

ColliderShape2D EdgeCollider2D::Shape() const {
  ColliderShape2D shape{Kind::Edges, points};
  // Only the copy is moved; the authored points stay as they are.
  for (Vec2& point : shape.points) point += offset;
  return shape;
}

}  // namespace Engine

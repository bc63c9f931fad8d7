/*
 * Turns a collider's shape into a solid in two stages. Reshape applies scale and placement to make
 * `local`, which holds for as long as only the body moves; Place then carries `local` through the
 * body's pose into `solid` and `bounds`. World::Refresh calls them in that order, since Place
 * reads what Reshape left.
 */
#include "engine/physics3d/world/proxy.h"

#include <algorithm>

#include "engine/physics3d/bullet/shapes.h"
#include "engine/render/mesh/mesh.h"

namespace Engine::Sim3D {

// Or-ed in, so that a later call that finds no jump does not clear an earlier one.
void Body::Adopt() { teleported |= pose.Adopt(*object); }

void Proxy::Reshape() {
  using enum ColliderShape::Kind;
  ++revision;
  const Vec3 scale = glm::abs(placement.scale), center = placement.Apply(shape.center);
  if (shape.kind == Box) {
    local = {Solid::Kind::Box, center, placement.rotation, glm::abs(shape.size) * scale * 0.5f};
  } else if (shape.kind == Sphere) {
    local = Solid::Sphere(center, std::abs(shape.size.x) * std::max({scale.x, scale.y, scale.z}));
  } else if (shape.kind == Capsule) {
    const float radius =
        std::abs(shape.size.x) * std::max(scale[(shape.axis + 1) % 3], scale[(shape.axis + 2) % 3]);
    Vec3 reach(0);
    // Half the height less the round end: height 2 and radius 0.5 leave 0.5, while height 0.8
    // would give -0.1 and becomes a sphere.
    reach[shape.axis] = std::max(0.f, shape.size.y * scale[shape.axis] / 2 - radius);
    reach = placement.rotation * reach;
    local = Solid::Capsule(center - reach, center + reach, radius);
  } else if (!shape.mesh || shape.mesh->indices.empty()) {
    local = {};
  } else {
    // The points are scaled but neither turned nor moved, so only a new scale or shape needs
    // another mesh; `local` merely borrows it.
    if (!mesh || meshScale != placement.scale) {
      meshScale = placement.scale;
      std::vector<Vec3> points = shape.mesh->Positions();
      for (Vec3& point : points) point *= meshScale;
      mesh = std::make_shared<MeshShape>(std::move(points), shape.mesh->indices, shape.kind == Hull || body);
    }
    local = {Solid::Kind::Mesh,
             placement.position + placement.rotation * mesh->bounds.Center(),
             placement.rotation,
             mesh->bounds.Size() * 0.5f,
             0,
             mesh.get()};
  }
}

bool Proxy::Place() {
  Solid placed = local;
  if (body && body->pose.rotation == Quat()) {
    placed.center += body->pose.position;  // walkers never turn
  } else if (body) {
    placed.center = body->pose.position + body->pose.rotation * local.center;
    placed.rotation = body->pose.rotation * local.rotation;
  }
  // On false, World::Place leaves the group's bounds and grid as they are.
  if (placed == solid) return false;
  solid = placed;
  // A shape of no size, such as a mesh collider without its mesh, touches nothing.
  bounds = solid.radius == 0 && solid.half == Vec3(0) ? Aabb() : solid.Bounds();
  return true;
}

}  // namespace Engine::Sim3D

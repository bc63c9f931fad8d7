#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics3d/world/solid.h"

class btCollisionShape;
class btTriangleIndexVertexArray;

namespace Engine::Sim3D {

// Triangles, or their convex hull, moved so that the middle of their bounds is the origin.
class MeshShape {
 public:
  MeshShape(std::vector<Vec3> points, std::span<const uint32_t> triangles, bool convex);
  ~MeshShape();

  std::vector<Vec3> points;
  std::vector<uint32_t> indices;
  Aabb bounds;  // of the points as they were given
  bool convex;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::shared_ptr<btCollisionShape> shape;
};

// In the solid's own space. The shape of a mesh must not be used once the mesh is gone.
std::shared_ptr<btCollisionShape> MakeShape(const Solid& solid);

// Adds the solid's surface in world space, three corners a triangle, wound outwards.
void AppendTriangles(const Solid& solid, std::vector<Vec3>& triangles);

std::optional<Contact> FindGeneralContact(const Solid& first, const Solid& second);
std::optional<RayContact> CastRayAtMesh(const Solid& solid, Vec3 origin, Vec3 direction, float length);

}  // namespace Engine::Sim3D

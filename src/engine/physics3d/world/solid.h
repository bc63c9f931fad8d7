#pragma once

#include <memory>
#include <optional>

#include "engine/physics3d/aabb.h"

namespace Engine::Sim3D {

class MeshShape;

// A collider's geometry with every scale applied.
struct Solid {
  enum class Kind { Round, Box, Mesh };

  static Solid Sphere(Vec3 center, float radius);
  static Solid Capsule(Vec3 from, Vec3 to, float radius);

  bool operator==(const Solid&) const = default;
  Aabb Bounds() const;
  // The least distance from the middle to the surface.
  float Thickness() const;
  // From the middle of a round solid to the centre of its upper end.
  Vec3 Reach() const { return IsUpright() ? half : rotation * half; }
  // Turned about y at most, or a sphere.
  bool IsUpright() const { return half.y == 0 || (rotation.x == 0 && rotation.z == 0); }

  Kind kind = Kind::Round;
  Vec3 center{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 half{0};  // of a box; of a round solid only y, half the distance between the centres of its ends
  float radius = 0;
  const MeshShape* mesh = nullptr;
};

struct Contact {
  Vec3 point{0};
  Vec3 normal{0, 1, 0};  // points towards the first solid
  float depth = 0;       // moving the first solid this far along the normal parts the two
};

struct RayContact {
  float distance;
  Vec3 normal;
};

// The deepest contact, if the two touch.
std::optional<Contact> FindContact(const Solid& first, const Solid& second);

// `direction` has length 1. A ray that starts inside a solid misses it.
std::optional<RayContact> CastRay(const Solid& solid, Vec3 origin, Vec3 direction, float length);
bool RayMeets(const Aabb& box, Vec3 origin, Vec3 inverseDirection, float length);

}  // namespace Engine::Sim3D

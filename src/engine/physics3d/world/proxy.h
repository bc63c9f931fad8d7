#pragma once

#include <optional>
#include <vector>

#include "engine/base/slabs.h"
#include "engine/physics/body_pose.h"
#include "engine/physics/placement.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/world/solid.h"

namespace Engine::Sim3D {

// With its layer, a collider's role decides which grid holds it.
enum Role { kScenery, kMoving, kWalker, kSceneryTrigger, kMovingTrigger, kRoleCount };
using Roles = unsigned;  // a bit for each
constexpr Roles kSolidRoles = 1 << kScenery | 1 << kMoving | 1 << kWalker;
constexpr Roles kAllRoles = (1 << kRoleCount) - 1;

// What has been asked of a velocity for the next step.
struct Push {
  bool IsZero() const { return impulse == Vec3(0) && change == Vec3(0); }

  Vec3 impulse{0};
  Vec3 change{0};
};

// The world's side of a Rigidbody.
struct Body : InSlabs {
  enum class Motion {
    Kinematic,
    Free,  // it has nothing solid, so nothing stops it
    Walker,
    Solved,  // by Bullet
  };

  // Follows what the game has done to the object.
  void Adopt();

  Rigidbody* rigidbody = nullptr;  // null once removed
  SceneObject* object = nullptr;
  uint32_t serial = 0;
  uint32_t adopted = 0;  // the last sync that read the object
  int solids = 0;        // colliders that are not triggers, as of that sync
  int depth = 0;
  Motion motion = Motion::Free;
  float mass = 1;           // as of this step, never quite 0
  bool teleported = false;  // since the last step
  BodyPose pose;
  Vec3 scale{1};
  Vec3 jostle{0};  // by other walkers, in this step
  Push push, twist;
  std::optional<Vec3> targetPosition;
  std::optional<Quat> targetRotation;
  std::vector<Proxy*> proxies;
};

// The world's side of a Collider.
struct Proxy : InSlabs {
  bool IsTrigger() const { return role >= kSceneryTrigger; }
  // Makes `local` from `shape` and `placement`.
  void Reshape();
  // Makes `solid` and `bounds` from `local` and the body's pose. Says whether they changed.
  bool Place();

  // In four lines of the cache, as a step reads them. First what every pass reads: where it is, its body, and
  // what its touches are told by.
  Aabb bounds;
  Solid solid;  // in the world
  Body* body = nullptr;
  uint32_t serial = 0;  // renewed whenever what it touches should enter afresh
  Role role = kScenery;
  int layer = 0;
  bool isCharacter = false;
  bool isFiled = false;   // in the group of its layer and role
  bool isLinked = false;  // false when its body must be looked for again
  Handle<Collider> handle;
  uint32_t revision = 0;  // of `local`; 0 when that must be made again
  // Then what the step's first pass compares with the scene.
  Collider* collider = nullptr;  // null once removed
  ColliderShape shape;
  Placement placement;  // in the body's unscaled space, or in the world
  Vec3 meshScale{0};
  std::shared_ptr<MeshShape> mesh;
  // Then what it is placed from.
  Solid local;  // in the space of `placement`
};

}  // namespace Engine::Sim3D

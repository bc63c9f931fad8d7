#pragma once

#include "engine/base/math.h"
#include "engine/physics/force_mode.h"
#include "engine/scene/component.h"

namespace Engine {

namespace Sim3D {
class World;
struct Body;
}  // namespace Sim3D

// Lets physics move its object, with the colliders on it and below it. Every field may be changed at any
// time, and setting the object's position or rotation teleports the body.
class Rigidbody : public Component {
 public:
  static void Describe(Fields<Rigidbody>& fields);

  // Forces wait for the next step, so setting `velocity` before then does not undo them.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // Pushes away from `center`, fading to nothing at `radius` (0: it does not fade).
  void AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);

  // Take the body there in the next step, interpolated like any other motion.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  // As physics has them, a move that waits included. An interpolated object lags behind these.
  Vec3 Position() const;
  Quat Rotation() const;

  Vec3 velocity{0};         // units a second
  Vec3 angularVelocity{0};  // radians a second about each of the world's axes
  float mass = 1;
  float drag = 0;  // the share of the velocity lost in a second, roughly
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;  // only the game moves it; velocity and forces are ignored
  bool freezeRotation = false;
  bool interpolate = false;  // the object glides between steps
  bool continuous = false;  // for shells: neither it nor a trigger sphere on it skips what lies between steps
  // For people and crowds, at a fraction of the cost: it slides along what it meets and jostles other
  // walkers, but never tips, bounces or feels friction.
  bool isWalker = false;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Sim3D::World;
  Sim3D::Body* body = nullptr;  // while enabled
};

}  // namespace Engine

#pragma once

#include "engine/physics3d/collider.h"

namespace Engine {

// An upright capsule that the game moves by hand. It slides along what it meets, pushes nothing, and enters
// triggers although it has no Rigidbody.
class CharacterMover : public CapsuleCollider {
 public:
  static void Describe(Fields<CharacterMover>& fields);

  // Moves the object at once, as far as it can.
  void Move(Vec3 offset);
  // Moves for Time::Delta() at the level part of `velocity`, and falls. Returns IsGrounded().
  bool SimpleMove(Vec3 velocity);

  // Whether the last move pressed on ground no steeper than `slopeLimit`.
  bool IsGrounded() const { return grounded; }

  float slopeLimit = 45;  // degrees

 private:
  bool grounded = false;
  float verticalSpeed = 0;
};

}  // namespace Engine

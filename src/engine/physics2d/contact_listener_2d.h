#pragma once

#include <span>

#include "engine/base/math.h"

namespace Engine {

class Collider2D;

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;  // points towards the receiver; one that is nearly level or upright is exactly so
};

struct Collision2D {
  Collider2D& other;
  Collider2D& own;
  std::span<const ContactPoint2D> contacts;  // one or two
};

// A component that derives from this hears of the colliders on its object and, beside a Rigidbody2D, of all
// that body's colliders, even while the component is disabled. Calls come after each physics step, in an
// order that depends only on the order in which colliders were enabled, and may create or destroy anything. A
// destroyed collider sends no exit.
class IContactListener2D {
 public:
  virtual ~IContactListener2D() = default;

  // Either of the two, or both, is a trigger, and at least one has a body, kinematic or not.
  virtual void OnTriggerEnter(Collider2D& /*other*/) {}
  virtual void OnTriggerExit(Collider2D& /*other*/) {}

  // At least one of the two has a body that is not kinematic. Stay comes in every step after the first.
  virtual void OnCollisionEnter(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit(Collider2D& /*other*/) {}
};

}  // namespace Engine

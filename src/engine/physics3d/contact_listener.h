#pragma once

#include "engine/base/math.h"

namespace Engine {

class Collider;

struct Collision {
  Collider& other;
  Collider& own;
  Vec3 point;
  Vec3 normal;  // points towards the receiver
};

// A component that derives from this hears of the colliders on its object and, beside a Rigidbody, of all
// that body's colliders, even while the component is disabled. Calls come after each physics step, in an
// order that depends only on the order in which colliders were enabled or changed, and may create or destroy
// anything. One of the two colliders must have a Rigidbody or be a CharacterMover. A destroyed collider sends
// no exit.
class IContactListener {
 public:
  virtual ~IContactListener() = default;

  // Either of the two, or both, is a trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // Two walkers jostle without these.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}
};

}  // namespace Engine

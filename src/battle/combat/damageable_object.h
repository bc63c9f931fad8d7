#pragma once

#include "core/messages/bus.h"
#include "engine/physics3d/contact_listener.h"

namespace Engine {
class Rigidbody;
}

namespace Qavo {

class SettingsContainer;

NAMED_ENUM(InteractDamageType, None = 0, Explosion = 1, StaticCollision = 2, DynamicCollision = 3);

class IDamageableObject : public virtual ISubscriber {};

// Makes a prop dangerous: it explodes when it crashes, or kills whom it touches.
class DamageableObject : public Component, public IDamageableObject, public IContactListener {
 public:
  static void Describe(Fields<DamageableObject>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void CheckCollision(Collider& other);

  InteractDamageType damageType = InteractDamageType::None;
  Handle<SettingsContainer> container;  // the blast's Radius and Damage, or the Speed above which it kills
  Handle<Rigidbody> rigidbody;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(collision.other); }
};

}  // namespace Qavo

#pragma once

#include "battle/combat/collider_info.h"
#include "core/registry/registry.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/contact_listener.h"

namespace Qavo::Crowd {

class Recruiter;

// The touch of one unit: a leader's picks things up, anyone's knocks props over and attacks other crowds.
class Attacker : public Component, public ICrowdAttacker, public IContactListener {
 public:
  static constexpr double kCooldown = 0.2;  // seconds between two attacks

  static Attacker* Of(const ColliderInfo& unit) { return static_cast<Attacker*>(unit.attacker.Get()); }

  Collider* GetCollider() override { return GetComponent<Collider>(); }
  void OnTriggerEnter(Collider& collider) override;

  double delayTime = -kCooldown;  // when it last attacked, or was recruited
  Handle<Recruiter> recruiter;    // of its crowd; none while it is neutral
  Handle<PController> leader;     // none for leaders and neutral units

 private:
  void OnCreated() override;
  void Crash(ColliderInfo& prop);
  void Attack(ColliderInfo& unit);

  Handle<PController> pController;
  Service<IColliderInfoContainer> container;
};

}  // namespace Qavo::Crowd

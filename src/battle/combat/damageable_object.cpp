/*
 * Turns a prop's crash or touch into harm, as damageType decides. The explosive kind waits for the
 * Destroy message of the crashable object beside it, which subscribes it at start. The collision
 * kinds act on contact, and both triggers and solid collisions end up in CheckCollision.
 */
#include "battle/combat/damageable_object.h"

#include "battle/combat/damage.h"
#include "battle/combat/explosion_system.h"
#include "core/settings/settings.h"
#include "engine/physics3d/physics.h"

namespace Qavo {

void DamageableObject::Describe(Fields<DamageableObject>& fields) {
  fields.Optional("damageType", &DamageableObject::damageType)
      .Optional("container", &DamageableObject::container)
      .Optional("rigidbody", &DamageableObject::rigidbody);
}

void DamageableObject::Reaction(Message message, const Parameters&) {
  if (message != Message::Destroy || damageType != InteractDamageType::Explosion) return;
  if (!container) return Log::Error("'{0}' settings container is null!!!", Owner()->name);
  if (auto* explosions = Instance<IExplosionSystem>())
    explosions->Explosion({-1, Owner()->Position(), container->settings, -1});
}

void DamageableObject::OnTriggerEnter(Collider& other) {
  Log::Warning("'{}' touches '{}'", Owner()->name, other.Owner()->name);
  CheckCollision(other);
}

void DamageableObject::CheckCollision(Collider& other) {
  Log::Warning("'{0}' CheckCollision '{1}'", Owner()->name, other.Owner()->name);
  // The victim is looked for on the root, since the collider touched may sit deep inside a unit.
  auto* victim = other.Owner()->Root()->GetComponent<IPlayerData>();
  if (!victim)
    return Log::Warning("'{0}' CheckCollision! Handler is null! '{1}'", Owner()->name, other.Owner()->name);
  // The speed must exceed the limit: with Speed 5, a velocity of (3, 4, 0) has length 5 and does
  // not kill. StaticCollision needs neither a rigidbody nor settings.
  const bool fast = rigidbody && container &&
                    glm::length(rigidbody->velocity) > container->GetSetting(SettingName::Speed)->current;
  if (damageType == InteractDamageType::StaticCollision ||
      (damageType == InteractDamageType::DynamicCollision && fast))
    victim->Suicide();
}

}  // namespace Qavo

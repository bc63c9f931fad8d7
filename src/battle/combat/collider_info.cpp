/*
 * Gathers the parts of a unit, bonus, gift or prop into one record and files it under a single
 * collider, so that code holding just the collider can find the rest. Init collects and registers,
 * Model and Customizer fill in the visible side on demand, and OnDestroyed removes both the model
 * and the entry. The container's map holds handles and does not own the records.
 */
#include "battle/combat/collider_info.h"

#include "battle/bots/ai.h"
#include "battle/combat/crashable_object.h"
#include "battle/control/p_controller.h"
#include "core/settings/settings.h"
#include "engine/physics3d/collider.h"

namespace Qavo {

namespace {

// Null in a game whose container knows only damage receivers.
IColliderInfoContainer* Registered() {
  return dynamic_cast<IColliderInfoContainer*>(Instance(StaticType::CollidersContainer));
}

}  // namespace

void ColliderInfo::Describe(Fields<ColliderInfo>& fields) {
  fields.Optional("isGift", &ColliderInfo::isGift)
      .Optional("isBonus", &ColliderInfo::isBonus)
      .Optional("isCrash", &ColliderInfo::isCrash)
      .Optional("isCar", &ColliderInfo::isCar)
      .Optional("colliders", &ColliderInfo::colliders);
}

// The flags must be set before this runs, because they decide which crowd parts and whether the
// object's own collider are looked up.
void ColliderInfo::Init() {
  if (isGift) gift = GetComponent<ICrowdGift>();
  if (isBonus) bonus = GetComponent<ICrowdBonus>();
  if (isCrash) crashable = GetComponent<ICrashable>();
  if (isGift || isBonus || isCrash) collider = GetComponent<Collider>();
  if (!player) player = GetComponent<ICrowdLeader>();
  attacker = GetComponentInChildren<ICrowdAttacker>();
  // An attacker's collider replaces the one found through the flags, so it becomes the key in the
  // registry.
  if (attacker) collider = attacker->GetCollider();
  settingsContainer = GetComponent<SettingsContainer>();
  pController = GetComponent<PController>();
  if (auto* registry = collider ? Registered() : nullptr) registry->Register(this);
}

void ColliderInfo::OnDestroyed() {
  // Once this is set, Model() makes no replacement that nothing would destroy.
  destroyed = true;
  Destroy(model);
  if (auto* registry = Registered()) registry->UnRegister(this);
}

SceneObject* ColliderInfo::Model() {
  if (!model && !destroyed)
    model = Instantiate(Resources::LoadTemplate("Prefabs/Units/unit_model"), Owner()->Position(), Quat());
  return model;
}

ICrowdCustomizer* ColliderInfo::Customizer() {
  if (!customizer && Model()) customizer = model->GetComponent<ICrowdCustomizer>();
  return customizer;
}

AI* ColliderInfo::GetAI() const { return pController ? pController->GetAI() : nullptr; }

// A later record for the same collider replaces the earlier one, whereas CollidersContainer keeps
// the first.
void ColliderInfoContainer::Register(ColliderInfo* info) { dictionary[IdentityKey(info->collider)] = info; }

void ColliderInfoContainer::UnRegister(ColliderInfo* info) { dictionary.erase(IdentityKey(info->collider)); }

ColliderInfo* ColliderInfoContainer::GetInfo(Collider* collider) const {
  const auto found = dictionary.find(IdentityKey(Handle(collider)));
  return found == dictionary.end() ? nullptr : found->second.Get();
}

}  // namespace Qavo

/*
 * Shows a remote unit's weapon by id and passes its shots on as effect and sound requests.
 * SetWeaponId places the model and connects the listeners found on it, and Attack then sends to
 * them, so the id has to be set before shots can be seen or heard through the model.
 */
#include "battle/weapons/weapon_sync.h"

#include "battle/effects/effect_settings.h"
#include "battle/entities/entities_container.h"
#include "battle/models/ik.h"
#include "battle/models/model.h"
#include "core/registry/scene_helpers.h"
#include "services/sounds/sound_settings.h"

namespace Qavo {

void WeaponSync::Describe(Fields<WeaponSync>& fields) {
  fields.Optional("weaponPoint", &WeaponSync::weaponPoint);
}

void WeaponSync::Attack() {
  Event(Message::EffectRequest, {EffectTarget::Shot});
  Event(Message::SoundRequest, {EffectTarget::Shot});
}

void WeaponSync::SetWeaponId(int id) {
  if (id == currentWeapon) return;
  if (!weaponPoint) return Log::Error("{0} has not point for weapon!", Owner()->name);
  auto* entities = Instance<IEntitiesContainer>();
  IWeaponEntity* entity = entities ? entities->GetWeaponByID(id) : nullptr;
  if (!entity) return Log::Error("Entity id '{0}' was not found!", id);

  // The hands subscribe before ModelInstantiated is sent, or they would miss it.
  if (auto* hands = GetComponent<IIKController>()) AddSubscriber(hands);
  // Stored after the checks, so a failed id can be tried again.
  currentWeapon = id;
  Event(Message::ModelInstantiated, {weaponPoint->InstantiateModel(entity)});
  AddSubscriberFromChildren<IEffectSettings>(weaponPoint, this);
  if (auto* sounds = dynamic_cast<ISubscriber*>(weaponPoint->GetComponentInChildren<ISoundSettings>()))
    AddSubscriber(sounds);
}

}  // namespace Qavo

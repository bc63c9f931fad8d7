/*
 * Runs a prop through its cycle of hits, crash and restoration. Hits arrive through Process or
 * GetDamage and wear down the hit points until Death swaps the intact look for the wreck; a
 * container can also call Death directly. Restore reverses the swap. The crashed flag keeps the
 * two in turn, so repeating either has no effect.
 */
#include "battle/combat/crashable_object.h"

#include "battle/combat/colliders_container.h"
#include "battle/combat/crashable_containers.h"
#include "battle/combat/damageable_object.h"
#include "battle/effects/effect_settings.h"
#include "core/registry/coroutines.h"
#include "core/settings/settings.h"
#include "services/sounds/sound_settings.h"

namespace Qavo {

namespace {

constexpr std::string_view kExploderTag = "Exploder";

}  // namespace

void CrashableObject::Describe(Fields<CrashableObject>& fields) {
  fields.Optional("id", &CrashableObject::id)
      .Optional("crashModels", &CrashableObject::crashModels)
      .Optional("settings", &CrashableObject::settings)
      .Optional("disableCrashModelDelay", &CrashableObject::disableCrashModelDelay)
      .Optional("disableGameObjects", &CrashableObject::disableGameObjects);
}

void CrashableObject::Start() {
  // With nothing listed, the object itself is what disappears. One tagged for the exploder is left
  // active.
  if (Owner()->tag != kExploderTag && disableGameObjects.empty()) disableGameObjects = {Owner()};
  if (auto* damageable = GetComponent<IDamageableObject>()) AddSubscriber(damageable);
  if (settings) hp = settings->GetSetting(SettingName::HP);
  // The hit points are already set by now, so a prop without an id still takes damage from a
  // direct GetDamage call.
  if (id == -1) return;
  if (auto* container = Instance<ICrashableContainer>()) container->AddCrashableObject(this);
  if (auto* colliders = Instance<ICollidersContainer>())
    colliders->AddCollidable(CollidersUnder(Owner()), this);
}

float CrashableObject::HP() const { return hp ? hp->max : 0; }

void CrashableObject::Process(int performerId, Collider*, const Settings& parameters, Vec3 point, int) {
  GetDamage(performerId, parameters[SettingName::Damage]->current, point);
}

// With 100 hit points, a hit of 60 leaves 40 and returns false; the next leaves -20, calls Death
// and returns true; a third is ignored. The breaking components hear of a hit before it is
// subtracted, the fatal one included.
bool CrashableObject::GetDamage(int, float damage, Vec3 point) {
  if (!hp || hp->current <= 0) return false;
  if (auto* shatter = GetComponent<IShatter>()) shatter->Shatter(point);
  if (auto* fractured = GetComponent<IFractured>()) fractured->Explode(point, damage * 10);
  if (auto* destructible = GetComponent<IDestructible>()) destructible->ApplyDamage(static_cast<int>(damage));
  hp->current -= damage;
  if (hp->current > 0) return false;
  Death();
  return true;
}

std::vector<SceneObject*> CrashableObject::Wrecks() const {
  std::vector<SceneObject*> wrecks;
  for (SceneObject* model : crashModels) {
    if (model) wrecks.push_back(model);
    if (!model) Log::Error("'{0}' contains null crash model!", Name());
  }
  return wrecks;
}

void CrashableObject::Death() {
  // Set before anything else, so that a blast set off by the Destroy event below cannot start a
  // second crash.
  if (std::exchange(crashed, true)) return;
  if (auto* exploder = Instance<IExploder>(); exploder && Owner()->tag == kExploderTag)
    exploder->ExplodeObjects({Owner()});
  // The wreck is detached before the intact look is switched off, or it would vanish along with a
  // deactivated parent.
  for (SceneObject* wreck : Wrecks()) {
    wreck->SetParent(nullptr);
    wreck->SetActive(true);
  }
  for (SceneObject* intact : disableGameObjects)
    if (intact) intact->SetActive(false);
  Event(Message::Destroy, {DestroyType::CrashableObject});
  // By default the owner is inactive at this point, and the wait is not started on it.
  if (disableCrashModelDelay > 0) StartStaticCoroutine(this, HideWrecksLater());
  for (IEffectSettings* effects : Owner()->GetComponents<IEffectSettings>())
    effects->Play(EffectTarget::Destroy, Owner()->Position(), Owner()->Rotation());
  if (auto* sounds = GetComponent<ISoundSettings>()) sounds->Play(EffectTarget::Destroy);
}

Routine CrashableObject::HideWrecksLater() {
  co_await Seconds(disableCrashModelDelay);
  for (SceneObject* wreck : Wrecks()) wreck->SetActive(false);
}

void CrashableObject::Restore() {
  // A prop that never crashed is left alone, partial damage included.
  if (!std::exchange(crashed, false)) return;
  if (hp) hp->Refresh();
  for (SceneObject* wreck : Wrecks()) {
    wreck->SetParent(Owner());
    wreck->SetActive(false);
  }
  for (SceneObject* intact : disableGameObjects)
    if (intact) intact->SetActive(true);
}

}  // namespace Qavo

/*
 * Assembles a weapon in a fixed order: settings first, then the behaviour that fires it, the
 * optional hand animation, the buff link and the shot effect. Components are fetched or added, so
 * one that already sits on the object is reused.
 */
#include "battle/assembly/weapon_initializer.h"

#include "battle/animation/hands.h"
#include "battle/combat/impacts.h"
#include "battle/combat/inventory.h"
#include "battle/effects/effect_settings.h"
#include "battle/weapons/weapon_behavior.h"

namespace Qavo {

void SetDefault(SettingsContainer& container, SettingName name, const Clamper& value) {
  // A maximum below 0.1 counts as missing, so the whole setting is replaced and not just its
  // maximum.
  if (container.GetSetting(name)->max < 0.1f) container.SetSetting(name, value);
}

void WeaponInitializer::Describe(Fields<WeaponInitializer>& fields) {
  fields.Optional("type", &WeaponInitializer::type)
      .Optional("hit", &WeaponInitializer::hit)
      .Optional("settings", &WeaponInitializer::settings)
      .Optional("needAnimation", &WeaponInitializer::needAnimation);
}

// Both values must be stored first, because the other overload reads them from the fields.
void WeaponInitializer::Init(WeaponType kind, HitType hitType) {
  type = kind;
  hit = hitType;
  Init();
}

void WeaponInitializer::Init() {
  SceneObject& weapon = *Owner();
  SettingsContainer& container = *weapon.GetOrAddComponent<SettingsContainer>();
  // Goes before the defaults, which look at the maximum already in the container: a Cage with a
  // maximum of 30 keeps it, one with 0 becomes 7.
  container.SetSettings(settings);
  SetDefault(container, SettingName::Scope, {0, 100, 100});
  SetDefault(container, SettingName::RPM, {0, 120, 120});
  SetDefault(container, SettingName::Damage, {10, 10, 15});
  SetDefault(container, SettingName::Cooldown, {0, 1, 1});
  SetDefault(container, SettingName::Cage, {0, 7, 7});
  SetDefault(container, SettingName::Ammunition, {0, 42, 42});

  auto* behaviour = weapon.GetOrAddComponent<WeaponBehavior>();
  behaviour->Init(type, hit, inventory);
  if (needAnimation) weapon.GetOrAddComponent<HandsAnimation>()->Init();

  auto* interactor = weapon.GetOrAddComponent<BuffInteractor>();
  interactor->type = BuffInteractorType::Weapon;
  interactor->AddSubscriber(behaviour);
  weapon.GetOrAddComponent<EffectSettings>()->SetEffect(EffectTarget::Shot, 0, {});
}

}  // namespace Qavo

/*
 * Keeps the timing and the cartridges of a weapon, whatever its kind. Create picks the kind and
 * fills in its setup, and Use performs the shot, restarts the timer and takes a cartridge, which
 * may begin a reload. A reload is the cooldown flag plus a coroutine that clears it, and CanUse
 * refuses while the flag is set. Magazine and stock live in the shared settings, so they outlast
 * the logic.
 */
#include "battle/weapons/weapon_logic.h"

#include "battle/animation/animation_types.h"
#include "battle/weapons/shells.h"
#include "battle/weapons/weapon_kinds.h"
#include "core/formats/text_format.h"
#include "core/registry/coroutines.h"
#include "core/settings/settings.h"

namespace Qavo {

namespace {

// A stock whose maximum is zero counts as endless, and reloads then neither wait for it nor are
// cut short by it.
bool IsLimited(const Clamper& stock) { return stock.max > 0.1f; }

}  // namespace

Shared<WeaponLogic> WeaponLogic::Create(WeaponType type, WeaponSetup setup) {
  Shared<WeaponLogic> logic;
  switch (type) {
    case WeaponType::Melee: logic = std::make_shared<MeleeWeapon>(); break;
    case WeaponType::Ray: logic = std::make_shared<RayWeapon>(); break;
    case WeaponType::Shell: logic = std::make_shared<ShellWeapon>(); break;
    case WeaponType::Grenader: logic = std::make_shared<GrenadeLauncher>(); break;
    case WeaponType::Spawner: logic = std::make_shared<SpawnerWeapon>(); break;
    default: Log::Error("There is no weapon of type {}", type); return nullptr;
  }
  // Only the setup part of the object is assigned, so the kinds need no constructors of their own.
  // It must come before the next line, which reads the settings.
  static_cast<WeaponSetup&>(*logic) = std::move(setup);
  logic->hasCage = logic->Current(SettingName::Cage) > 0;
  return logic;
}

void WeaponLogic::Subscribe() {
  if (IStatic* effects = Instance(StaticType::Effects)) AddSubscriber(effects);
  if (shellId >= 0) AddSubscriber(Shells::Instance());
  Event(Message::UpdateAmmo, {settings});
}

void WeaponLogic::TakeOver(const WeaponLogic& old) {
  for (ISubscriber* subscriber : old.Subscribers()) AddSubscriber(subscriber);
  // Other settings mean another magazine, for which the old reload has no meaning.
  if (!old.cooldown || old.settings != settings) return;
  // Or a magazine that is empty just now would pass for none, and the weapon would fire for ever.
  hasCage = old.hasCage;
  Reload();
}

float WeaponLogic::Current(SettingName name) const { return settings->Get(name)->current; }

bool WeaponLogic::CanUse() const {
  // At 600 rounds a minute the next shot needs more than 0.1 seconds. A rate of zero never passes.
  return !cooldown && (Time::Now() - useTime) * Current(SettingName::RPM) > 60;
}

Vec3 WeaponLogic::AimingPoint() const {
  return target ? target->Position()
                : Point()->Position() + Point()->Forward() * (Current(SettingName::Scope) - 1);
}

Vec3 WeaponLogic::Dispersion() const {
  // The time runs from the previous shot, as Use restarts the timer only after Perform. Up to 0.45
  // seconds the factor is 0.05, at 0.47 it is 0.03, and from 0.5 on it is zero.
  const float unrest = std::clamp(static_cast<float>(0.5 - (Time::Now() - useTime)), 0.f, 0.05f);
  return Random::InsideUnitSphere() * unrest * Current(SettingName::Radius);
}

void WeaponLogic::SetTarget(SceneObject* aim) {
  ColoredDebug::Log("Weapon set target: [" + GetName(aim) + "]", {"orange"});
  target = aim;
}

void WeaponLogic::Use() {
  // A hit can end in the behaviour replacing this logic.
  const auto keptAlive = shared_from_this();
  Perform();
  UpdateTimer();
  if (hasCage) ChangeCage();
  Event(Message::UpdateAmmo);
}

void WeaponLogic::ChangeCage() {
  if (--settings->Get(SettingName::Cage)->current <= 0) Reload();
  Event(Message::UpdateAmmo, {settings});
}

void WeaponLogic::Reload() {
  const Clamper stock = *settings->Get(SettingName::Ammunition);
  if (IsLimited(stock) && stock.current < 1 && Current(SettingName::Cage) > 0) return;
  cooldown = true;
  Event(Message::AnimationRequest, {AnimationType::Reload, true});
  // With a negative time no routine starts, and the weapon stays blocked until SetCooldown(false).
  if (const float seconds = Current(SettingName::Cooldown); seconds >= 0)
    StartStaticCoroutine(this, ReloadRoutine(seconds));
  Event(Message::SoundRequest, {EffectTarget::Reloading});
}

Routine WeaponLogic::ReloadRoutine(float seconds) {
  const Shared<Clamper> cage = settings->Get(SettingName::Cage);
  const Shared<Clamper> stock = settings->Get(SettingName::Ammunition);
  // Only whole cartridges move. A magazine with 12 of 30 lacks 18, and a stock of 10.6 gives 10 of
  // them. An empty stock is waited for, and the reload time starts after that.
  float shells = std::trunc(cage->max - cage->current);
  if (IsLimited(*stock)) {
    while (stock->current < 1) co_await NextFrame();
    shells = std::trunc(std::min(stock->current, shells));
  }
  co_await Seconds(seconds);
  // The flag is cleared before UpdateAmmo goes out, so whoever reacts to it finds the weapon
  // ready.
  cooldown = false;
  stock->Plus(-shells);
  cage->Plus(shells);
  Event(Message::UpdateAmmo, {settings});
}

void WeaponLogic::SetCooldown(bool value) {
  cooldown = value;
  if (!value) StopStaticCoroutine(this);
}

}  // namespace Qavo

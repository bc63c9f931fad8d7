#pragma once

#include "battle/weapons/weapon_types.h"
#include "core/settings/setting_name.h"
#include "core/types/effect_target.h"

namespace Qavo {

class IInventory;

// What a weapon's logic is built from.
struct WeaponSetup {
  int performerId = -1;
  std::vector<Handle<SceneObject>> points;  // the muzzles, used in turn; at least one
  Shared<Settings> settings;                // shared with the weapon's container
  LayerMask mask;
  HitType hit = HitType::Bullet;
  int shellId = -1;
  Handle<IInventory> inventory;
  int team = 0;
};

// A weapon's rate of fire, magazine and reload; each kind adds what a shot does. It sends UpdateAmmo
// [settings] or [], and on a reload AnimationRequest [Reload, true] and SoundRequest [Reloading].
class WeaponLogic : public SharedObject, public Sender, public WeaponSetup {
 public:
  // Null, with an error, for an unknown type.
  static Shared<WeaponLogic> Create(WeaponType type, WeaponSetup setup);

  std::string Description() const override { return "[Weapon]"; }
  // Adds the services that show its hits and make its shells.
  void Subscribe();
  // Of the logic that it replaces: the subscribers, and a reload of the same magazine, which starts again.
  void TakeOver(const WeaponLogic& old);

  bool CanUse() const;
  // Shoots, whatever CanUse says.
  void Use();
  // The fire button is held, but does not fire yet.
  virtual void Prepare() {}
  void UpdateTimer() { useTime = Time::Now(); }

  // Ignored when it could only lock a weapon that still has cartridges.
  void Reload();
  bool Cooldown() const { return cooldown; }
  // False also ends a reload, with nothing loaded.
  void SetCooldown(bool value);

  SceneObject* Point() const { return points[currentPoint]; }
  // The target, or else a point ahead of the muzzle at the end of its range.
  Vec3 AimingPoint() const;
  // A random offset that is widest in rapid fire, and zero half a second after a shot.
  Vec3 Dispersion() const;
  void SetTarget(SceneObject* aim);

  // For weapons that the player does not aim: where rays go instead of to the crosshair.
  std::optional<Vec3> aimOverride;
  // From the muzzle to where a ray ended.
  Signal<Vec3, Vec3> onRay;

 protected:
  virtual void Perform() { NextPoint(); }
  void NextPoint() { currentPoint = (currentPoint + 1) % points.size(); }
  float Current(SettingName name) const;

  Handle<SceneObject> target;

 private:
  void ChangeCage();
  Routine ReloadRoutine(float seconds);

  double useTime = -1;
  bool cooldown = false;
  bool hasCage = false;  // a weapon built with an empty magazine never counts cartridges
  size_t currentPoint = 0;
};

}  // namespace Qavo

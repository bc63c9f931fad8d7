#pragma once

#include "core/messages/bus.h"

namespace Engine {
class AnimatorController;
class Sprite;
}  // namespace Engine

namespace Qavo {

class ISettingsContainer;
class Settings;

// What a shot does.
NAMED_ENUM(WeaponType, Melee = 0, Ray = 1, Shell = 2, Grenader = 3, Spawner = 4);
// How it is held and animated.
NAMED_ENUM(WeaponClass, None = 0, AssaultRifle = 1, MachineGun = 2, Rifle = 3, RocketLauncher = 4,
           Shotgun = 5, SniperRifle = 6, Grenade = 7, Turret = 8, HandGun = 9, Melee = 10);

// The design record of a weapon model.
class IWeaponData {
 public:
  virtual ~IWeaponData() = default;

  virtual int Id() const = 0;
  // The model's name, and a text key.
  virtual std::string Name() const = 0;
  virtual WeaponClass GetWeaponClass() const = 0;
  virtual Shared<AnimatorController> GetAnimatorController() const = 0;
  virtual Shared<Settings> GetSettings() const = 0;
  virtual Shared<Sprite> IconSprite() = 0;
};

// A weapon as its unit and the HUD see it.
class IWeaponBehaviour : public virtual ISender, public virtual ISubscriber {
 public:
  // Null for a weapon without a settings file.
  virtual IWeaponData* WeaponData() const = 0;
  virtual ISettingsContainer* GetSettingsContainer() = 0;
  virtual int PerformerId() const = 0;
  virtual void SetPerformerId(int id) = 0;
  // To the messages of its logic: UpdateAmmo, Hit, WeaponPrepared...
  virtual void AddSubscriberToWeapon(ISubscriber* subscriber) = 0;
  // Fills the magazine and ends a reload.
  virtual void Refresh() = 0;
};

class IWeaponSwitcher {
 public:
  virtual ~IWeaponSwitcher() = default;

  virtual bool IsMine() const = 0;
  virtual IWeaponBehaviour* CurrentWeapon() const = 0;
  // Takes the weapon in hand, if the inventory lets it. With `dropCurrent` it takes the place of the held
  // one.
  virtual bool GetWeapon(SceneObject* weapon, bool dropCurrent) = 0;
};

}  // namespace Qavo

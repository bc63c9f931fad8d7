#pragma once

#include "battle/weapons/weapon_types.h"
#include "core/settings/settings.h"
#include "core/types/effect_target.h"

namespace Qavo {

class IInventory;

// Makes a working weapon of the model that it sits on, with defaults for the settings that it lacks.
class WeaponInitializer : public Component {
 public:
  static void Describe(Fields<WeaponInitializer>& fields);
  void Init(WeaponType kind, HitType hitType);
  void Init();

  WeaponType type = WeaponType::Ray;
  HitType hit = HitType::Bullet;
  Shared<Settings> settings;  // copied; without any the weapon keeps its own
  Handle<IInventory> inventory;
  bool needAnimation = false;
};

// Gives the setting those numbers unless it has a maximum of its own.
void SetDefault(SettingsContainer& container, SettingName name, const Clamper& value);

}  // namespace Qavo

#pragma once

#include "battle/combat/settings_file.h"
#include "battle/weapons/weapon_types.h"
#include "core/registry/static_behaviour.h"
#include "core/settings/settings.h"

namespace Qavo {

// The design record of one weapon model, kept in a settings file of its name.
class WeaponSettings : public SharedObject, public IWeaponData {
 public:
  static void Describe(Fields<WeaponSettings>& fields);

  int Id() const override { return id; }
  std::string Name() const override { return name; }
  WeaponClass GetWeaponClass() const override { return weaponClass; }
  Shared<AnimatorController> GetAnimatorController() const override { return animatorController; }
  Shared<Settings> GetSettings() const override { return settings; }
  Shared<Sprite> IconSprite() override;

  // The file's form.
  Json Serialize() const;
  void Deserealize(const Json& dictionary);
  // From a form with the class by name and the settings as a bare list.
  void Load(const Json& dictionary);

  std::string name;
  int id = -1;
  Shared<AnimatorController>
      animatorController;  // the unit's while it holds this; the storage sets it by class
  WeaponClass weaponClass = WeaponClass::AssaultRifle;
  Shared<Settings> settings;
  std::string icon;  // in the WeaponsTextures bundle

 private:
  Shared<Sprite> iconSprite;
};

struct WeaponAnimatorController {
  static void Describe(Fields<WeaponAnimatorController>& fields);

  std::string name;
  Shared<AnimatorController> animatorController;
  WeaponClass weaponClass = WeaponClass::None;
};

class IWeaponStorage {
 public:
  static constexpr StaticType kKey = StaticType::WeaponStorage;
  virtual ~IWeaponStorage() = default;

  // Null, with an error, when the file is missing or damaged.
  virtual Shared<IWeaponData> GetSettings(const std::string& name) = 0;
};

class WeaponStorage : public StaticBehaviour, public IWeaponStorage {
 public:
  static void Describe(Fields<WeaponStorage>& fields);
  WeaponStorage() { startOrder = -10; }  // the first scene's weapons read the files it writes
  StaticType ServiceKey() const override { return kKey; }

  Shared<IWeaponData> GetSettings(const std::string& name) override;

  std::vector<Shared<WeaponSettings>> weapons;
  std::vector<WeaponAnimatorController> controllers;  // of two for one class, the later counts
  bool createSettings = false;                        // write `weapons` to their files on start

 private:
  void Start() override;

  SettingsFiles<WeaponSettings> files{AssetBundleType::Weapons, weapons};
};

}  // namespace Qavo

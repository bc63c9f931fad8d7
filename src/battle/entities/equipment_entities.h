#pragma once

#include "battle/entities/entity_types.h"
#include "core/settings/settings.h"

namespace Qavo {

// What the data assets of weapons, wearables and characters share.
class PrefabEntity : public SharedObject, public virtual IBattleEntity {
 public:
  static void Describe(Fields<PrefabEntity>& fields);

  int ID() const override { return id; }
  std::string Name() const override { return title; }
  std::string Description() const override { return description; }
  std::string Icon() const override { return icon; }
  UIItemType ItemType() const override { return type; }
  std::string PrefabBase() const override { return prefabBase; }
  std::string PrefabBattle() const override { return prefabBattle; }
  Shared<Settings> GetSettings() const override { return settings; }

  std::string title;  // a text key
  int id = 0;
  UIItemType type = static_cast<UIItemType>(-1);  // no item shows it
  std::string description;
  std::string icon;
  std::string prefabBase, prefabBattle;
  Shared<Settings> settings;
};

// Under "Entities/Weapons". In a match the player gets the weapon of the Weapons bundle that `prefabBattle`
// names.
class WeaponEntity : public PrefabEntity, public IWeaponEntity {
 public:
  static void Describe(Fields<WeaponEntity>& fields);

  std::string Id() const override { return std::to_string(id); }
  WeaponClass GetWeaponClass() const override { return weaponClass; }
  WeaponSlot Slot() const override { return slot; }
  std::string Subfolder() const override { return NameOf(slot); }

  WeaponClass weaponClass = WeaponClass::None;
  WeaponSlot slot = WeaponSlot::None;
};

class ItemEntity : public PrefabEntity, public IItemEntity {
 public:
  static void Describe(Fields<ItemEntity>& fields);

  CustomizeType GetCustomizeType() const override { return customizeType; }
  std::string Subfolder() const override { return NameOf(customizeType); }

  CustomizeType customizeType = CustomizeType::None;
};

}  // namespace Qavo

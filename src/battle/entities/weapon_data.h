#pragma once

#include "battle/entities/entity_types.h"
#include "core/data/data_collection.h"
#include "core/references/dictionary_form.h"
#include "core/references/price_kinds.h"
#include "core/settings/settings.h"

namespace Qavo {

// A weapon in design data. `prefab` names its model, which in a match is that of the Weapons bundle.
class ReferenceWeapon : public Reference, public IWeaponEntity {
 public:
  static void Describe(Fields<ReferenceWeapon>& fields);
  void Derive() override;

  std::string Id() const override { return id; }
  int ID() const override { return number; }
  std::string Name() const override { return name; }
  std::string Description() const override { return description; }
  std::string Icon() const override { return icon; }
  UIItemType ItemType() const override { return itemType; }
  std::string Subfolder() const override { return subfolder; }
  std::string PrefabBase() const override { return prefab; }
  std::string PrefabBattle() const override { return prefab; }
  Shared<Settings> GetSettings() const override { return settings; }
  WeaponClass GetWeaponClass() const override { return weaponClass; }
  WeaponSlot Slot() const override { return weaponSlot; }

  WeaponClass weaponClass = WeaponClass::AssaultRifle;
  WeaponSlot weaponSlot = WeaponSlot::Primary;
  Shared<Settings> settings;
  Shared<ReferencePriceResource> price;
  bool defaultState = false;  // a new player starts with it in use

  // Not authored.
  std::string subfolder;
  int number = 0;
  std::string description;
  UIItemType itemType{};
};

class ReferenceWeapons : public ReferenceCollectionOf<ReferenceWeapon, ReferenceType::Weapons> {};

class DataWeapon : public FieldForm<DataWeapon, DataOf<ReferenceWeapon>> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataWeapon>& fields);
  void SetUse(bool value);
  void SetBought(bool value);
  bool Buy(IPayer* payer);
  void OnPay(bool result);

  void InitNew() override;

  bool bought = false;
  bool used = false;
};

class DataWeapons : public DataCollectionOf<DataWeapon, ReferenceType::Weapons> {
 public:
  // The first in use, and any one; null when there is none.
  IWeaponEntity* Current() const;
  IWeaponEntity* Random() const;
};

}  // namespace Qavo

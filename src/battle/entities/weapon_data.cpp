/*
 * Ties a weapon's design data to the player's record of it. DataWeapon keeps the bought and used
 * flags and reaches its design through Reference(), which is checked for null before its fields
 * are read; DataWeapons picks a design by way of the records.
 */
#include "battle/entities/weapon_data.h"

#include "core/files/extract.h"
#include "core/helpers/random_helpers.h"
#include "engine/content/fields.h"

namespace Qavo {

void ReferenceWeapon::Describe(Fields<ReferenceWeapon>& fields) {
  fields.Base<Reference>()
      .Optional("weaponClass", &ReferenceWeapon::weaponClass)
      .Optional("weaponSlot", &ReferenceWeapon::weaponSlot)
      .Optional("settings", &ReferenceWeapon::settings)
      .Optional("price", &ReferenceWeapon::price)
      .Optional("defaultState", &ReferenceWeapon::defaultState);
}

// The key is built from the id: an id of "rifle" gives "rifle.price".
void ReferenceWeapon::Derive() { DerivePrice(price, id + ".price", "weapons"); }

void DataWeapon::InitNew() {
  bought = true;
  used = Reference() && Reference()->defaultState;
}

void DataWeapon::SetUse(bool value) {
  used = value;
  // Sent after the change, so that it goes out with the new value.
  Send();
}

void DataWeapon::SetBought(bool value) {
  bought = value;
  Send();
}

bool DataWeapon::Buy(IPayer* payer) {
  const ReferenceWeapon* design = Reference();
  // The order matters: the payer is asked only when there is a design with a price, and a weapon
  // without one cannot be bought.
  const bool paid = design && design->price && design->price->Pay(payer);
  OnPay(paid);
  return paid;
}

void DataWeapon::OnPay(bool result) {
  if (result) SetBought(true);
}

void DataWeapon::Describe(Fields<DataWeapon>& fields) {
  fields.Optional("bought", &DataWeapon::bought).Optional("used", &DataWeapon::used);
}

IWeaponEntity* DataWeapons::Current() const {
  for (const DataWeapon* weapon : Records())
    if (weapon->used) return weapon->Reference();
  return nullptr;
}

IWeaponEntity* DataWeapons::Random() const {
  const DataWeapon* weapon = RandomElement(Records());
  return weapon ? weapon->Reference() : nullptr;
}

}  // namespace Qavo

/*
 * Maps kinds of clothing to the slots they are worn in and back through one table, and shop
 * categories to folder names. The table has 13 kinds for 9 slots, so a trip to a slot and back can
 * change the kind: Head goes to the Helmet slot, which comes back as Helmet.
 */
#include "core/types/equipment_types.h"

#include <utility>

namespace Qavo {
namespace {

// Where kinds share a slot, the first is the slot's own.
constexpr std::pair<CustomizeType, WeaponSlot> kSlots[] = {
    {CustomizeType::Helmet, WeaponSlot::Helmet}, {CustomizeType::Vest, WeaponSlot::Vest},
    {CustomizeType::Bags, WeaponSlot::Bags},     {CustomizeType::Jacket, WeaponSlot::Jacket},
    {CustomizeType::Gloves, WeaponSlot::Gloves}, {CustomizeType::Glasses, WeaponSlot::Glasses},
    {CustomizeType::Neck, WeaponSlot::Neck},     {CustomizeType::Pants, WeaponSlot::Pants},
    {CustomizeType::Boots, WeaponSlot::Boots},   {CustomizeType::Head, WeaponSlot::Helmet},
    {CustomizeType::Body, WeaponSlot::Jacket},   {CustomizeType::Extra, WeaponSlot::Bags},
    {CustomizeType::Legs, WeaponSlot::Pants}};

}  // namespace

WeaponSlot ToSlot(CustomizeType type) {
  for (const auto& [kind, slot] : kSlots)
    if (kind == type) return slot;
  return WeaponSlot::None;
}

CustomizeType ToType(WeaponSlot slot) {
  // The first match wins, so the order of the rows matters here. Weapon slots such as Primary have
  // no row and give None.
  for (const auto& [kind, worn] : kSlots)
    if (worn == slot) return kind;
  return CustomizeType::None;
}

std::string GetTypeName(ItemShopType item) {
  switch (item) {
    case ItemShopType::ItemPrimary: return "Primary/";
    case ItemShopType::ItemSecondary: return "Secondary/";
    case ItemShopType::ItemConsumable: return "Consumable/";
    case ItemShopType::ItemHelmet: return "Hat/";
    case ItemShopType::ItemVest: return "Body/";
    case ItemShopType::ItemTurret: return "Turret/";
    case ItemShopType::ItemGrenade: return "Grenade/";
    case ItemShopType::ItemBags: return "Belt/";
    // Categories without a case, such as ItemJacket, end here too.
    default: return "None/";
  }
}

}  // namespace Qavo

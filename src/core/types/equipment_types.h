#pragma once

#include <string>

#include "engine/base/enum.h"

namespace Qavo {

// Kinds of clothing.
NAMED_ENUM(CustomizeType, None = 0, Helmet = 1, Vest = 2, Bags = 3, Jacket = 4, Gloves = 5, Glasses = 6,
           Head = 7, Neck = 8, Pants = 9, Boots = 10, Body = 11, Extra = 12, Legs = 13);

// Where a unit carries a weapon or wears a piece of clothing.
NAMED_ENUM(WeaponSlot, None = 0, Primary = 1, Secondary = 2, Consumable = 3, Turret = 4, Grenade = 5,
           Empty = 6, Helmet = 7, Bags = 8, Vest = 9, Jacket = 10, Gloves = 11, Glasses = 12, Neck = 13,
           Boots = 14, Pants = 15);

// Shop categories.
NAMED_ENUM(ItemShopType, ItemEmpty = 0, ItemPrimary = 1, ItemSecondary = 2, ItemConsumable = 3,
           ItemHelmet = 4, ItemVest = 5, ItemTurret = 6, ItemGrenade = 7, ItemBags = 8, ItemJacket = 9,
           ItemGloves = 10, ItemGlasses = 11, ItemHead = 12, ItemNeck = 13, ItemPants = 14, ItemBoots = 15);

// None for what is not clothing.
WeaponSlot ToSlot(CustomizeType type);
CustomizeType ToType(WeaponSlot slot);
// The category's resource sub-folder, with its slash.
std::string GetTypeName(ItemShopType item);

}  // namespace Qavo

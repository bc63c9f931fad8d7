#pragma once

#include "engine/base/enum.h"

namespace Qavo {

// Kinds of list items. The name is the item's template path, so ItemRankView, which shares a
// value with ItemOfferView, shares its template too.
NAMED_ENUM(UIItemType, ItemBattleChat = 0, ItemResult = 1, ItemTeamPlayer = 2, ItemDamageContext = 3,
           ItemUnit = 4, ItemShop = 5, ItemSetting = 6, ItemOption = 7, ItemOptionElement = 8, ItemTip = 9,
           InteractiveTimer = 10, ItemShopBattle = 13, ItemStackElement = 14, ItemWindowSelectItem = 15,
           ItemLoginContext = 16, ItemFrag = 17, ItemMap = 18, ItemButtonContext = 19,
           ItemCustomizationSlot = 20, ItemQuest = 21, ItemWeaponBattle = 22, ItemWaiting = 23,
           PanelBonusItem = 60, ItemBoostIcon = 101, ItemResource = 102, ItemSpecButton = 103,
           ItemExperience = 104, ItemShopUnit = 105, ItemShopOthers = 106, ItemCharacterView = 107,
           ItemSpawn = 108, ItemSlot = 109, ItemSlotsRow = 110, ItemUnitSpawn = 111, ItemEquipmentIcon = 112,
           ItemParameterView = 113, ItemAwardIcon = 114, ItemPriceView = 115, ItemLevelUpAward = 116,
           ItemWay = 117, ItemRandomBonus = 118, ItemQuestView = 119, ItemBoostShop = 120,
           ItemRequirement = 122, ItemSpin = 123, ItemShopTycoon = 124, ItemPriceVerticalView = 125,
           ItemShopBoost = 126, ItemHeader = 127, ItemTop = 128, ItemParamView = 130,
           ItemPriceQuestView = 132, ItemPriceTycoonView = 133, ItemPriceViewUnit = 134,
           ItemPriceViewConverter = 135, ItemPriceViewExchange = 136, ItemPriceViewGem = 137,
           ItemPriceViewEarningPink = 138, ItemPriceViewEarningGreen = 139, ItemRewardPlace = 140,
           ItemLevelReward = 141, ItemWeaponShop = 201, ItemCube = 301, ItemOfferView = 302,
           ItemRankView = 302, ItemObject = 303, ItemSkinInformer = 304, ItemTopRating = 305,
           ItemContextPlayer = 306, ItemBattleTopRating = 307, PanelNewTop = 400, ItemTimeBonus = 401,
           ItemNearBonus = 402, ItemLevelSkin = 501, ItemLevelSkinInfo = 502, ItemSkinOffer = 503,
           ItemDailyBonus = 504, ItemTower = 505, ItemPlant = 601, ItemPickPlant = 602, ItemPopup = 603,
           ItemCropsLevel = 604, ItemSilo = 605, ItemTowerInformer = 606);

}  // namespace Qavo

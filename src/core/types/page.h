#pragma once

#include "engine/base/enum.h"

namespace Qavo {

// Screens, in groups per game. Values are stored in design data.
NAMED_ENUM(Page, None = 0, Login = 1, Base = 2, GameMode = 4, Loading = 5, Battle = 6, Result = 7,
           Settings = 8, ExitMenu = 9, ApplyExit = 10, Respawn = 11, Equipment = 12, CloakRoom = 13,
           Inventory = 15, GlobalMap = 16, PrivatePolicy = 17, ServerData = 18, BattleInfo = 19,
           Language = 20, Daily = 21, Instagram = 22, Main = 101, Shop = 102, Achievements = 103,
           Career = 104, RandomBonus = 105, GemShop = 106, CurrencyExchange = 107, NewResearch = 108,
           Roulette = 109, Congratulation = 110, LevelUp = 112, LoadingScreen = 115, SpeedBoost = 116,
           OfflineEarning = 117, BonusInfo = 118, UnitFreeUpgrade = 119, UnitFreeUpgradeWow = 120,
           TycoonBooster = 121, BoostShop = 122, Quests = 123, RateUs = 124, EditUserName = 127,
           CongratulatePrice = 128, CongratulationBoost = 129, CongratulationFeature = 130,
           CongratulationReward = 131, CongratulationRoulette = 132, CongratulationTop = 133,
           DailyNotification = 203, Workers = 301, PR = 302, Orders = 303, Store = 304, Suppliers = 305,
           Order = 306, TimeInformer = 401, PickPlant = 501, Crops = 502, Market = 503, SunResult = 504,
           Tasks = 505, SeedsInfo = 506, BonusCloud = 507, BonusSun = 508, Silo = 509, SiloCollect = 510,
           LootBoxesInfo = 511, Stat = 512, Harvest = 513, NextSeason = 514, NextSeasonBonus = 515, Sun = 516,
           IdleResult = 517, Plant = 518, SiloReceived = 519, PurchaseConfirm = 520, SkinOffer = 601,
           Seasons = 604, ComboInfo = 607, NewThing = 608, NewTop = 609, BattleContinue = 610,
           DailyBonus = 611, NewIsland = 612, ChestOpen = 613, AdsError = 614, SkinUnlocked = 701);

}  // namespace Qavo

#pragma once

#include "engine/base/enum.h"

namespace Qavo {

// Kinds of design-data and player-data collections. Values are stored in player files.
NAMED_ENUM(ReferenceType, None = 0, Resources = 1, Department = 2, Workplace = 3, Room = 4, Prices = 5,
           Requirement = 6, Strings = 7, Scenes = 8, Settings = 9, Tops = 10, Members = 11, Tutorials = 14,
           Features = 15, Bools = 16, Longs = 18, Rewards = 19, RewardsCounter = 20, RewardsPlace = 21,
           Selectable = 22, Effects = 23, Units = 101, Slots = 102, Ranks = 103, LevelSettings = 104,
           PermatentBonuses = 105, TimeBonuses = 106, RandomBonuses = 107, Actions = 108, TimeWarps = 109,
           LootBox = 110, Spawns = 111, Quests = 112, Weapons = 201, Cubes = 301, Plants = 501, Farm = 502,
           Silos = 503, Seasons = 601, Towers = 602, Players = 603, Cards = 701, CardSlots = 702);

}  // namespace Qavo

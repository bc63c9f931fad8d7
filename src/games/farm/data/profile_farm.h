/*
 * Assembles the farm's profile by having the base keep one collection after another under a name.
 * Member initialisers run in the order of declaration, so moving a line below changes the order of
 * loading.
 */
#pragma once

#include "core/data/bonus_summary.h"
#include "core/data/profile_base.h"
#include "core/references/references_container.h"
#include "games/farm/data/bonuses.h"
#include "games/farm/data/farm.h"
#include "games/farm/data/loot_boxes.h"
#include "games/farm/data/plants.h"
#include "games/farm/data/silos.h"
#include "games/farm/data/slots.h"
#include "games/farm/data/time_warps.h"

namespace Qavo::Farm {

// The order is that of loading, and each collection may rely on those before it.
class ProfileFarm : public ProfileBase {
 public:
  // Plants come before slots because a slot looks up its plant while it is being read, and gives
  // the plant up if the lookup finds none.
  DataPlants* const plants = Keep<DataPlants>("plants");
  DataSlotsFarm* const slots = Keep<DataSlotsFarm>("slots");
  DataTimeBonuses* const timeBonuses = Keep<DataTimeBonuses>("timeBonuses");
  DataActions* const actions = Keep<DataActions>("actions");
  DataTimeWarpsFarm* const timeWarps = Keep<DataTimeWarpsFarm>("timeWarps");
  // The slots are created before this, so they subscribe to their bonuses at ProfileLoaded and not
  // while they are read.
  DataBonusesFarm* const bonuses = Keep<DataBonusesFarm>("bonuses");
  DataLootBoxesFarm* const lootBoxes = Keep<DataLootBoxesFarm>("lootBoxes");
  DataSilos* const silos = Keep<DataSilos>("silos");
  DataFarm* const farm = Keep<DataFarm>("farm");
  DataRewardsCounter* const daily = Keep<DataRewardsCounter>("daily");
};

class ReferencesContainerFarm : public ReferencesContainerBase {};
class SummaryInfoFarm : public SummaryInfo {};

}  // namespace Qavo::Farm

/*
 * Gathers the hero game's player collections in one profile; each comes from Keep under its own
 * string key, and its const pointer cannot be changed after construction.
 */
#pragma once

#include "core/data/data_offers.h"
#include "core/data/profile_base.h"
#include "games/hero/data/data_gallery.h"
#include "games/hero/data/data_tower_hero.h"

namespace Qavo::Hero {

class ProfileHero : public ProfileBase {
 public:
  DataUnitsHero* const units = Keep<DataUnitsHero>("units");
  DataLootBoxes* const roulettes = Keep<DataLootBoxes>("roulettes");
  DataTowersHero* const towers = Keep<DataTowersHero>("towers");
  DataRewardsCounter* const counterRewards = Keep<DataRewardsCounter>("counterRewards");
  DataSeasons* const seasons = Keep<DataSeasons>("seasons");
};

}  // namespace Qavo::Hero

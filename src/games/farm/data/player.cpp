/*
 * Looks up the running profile's records by reference type, and also by id where a single record
 * is wanted. Whole collections and single records go through one shared lookup each, and the
 * helpers for currencies and time bonuses merely fix the id. Nothing is cached here, so each call
 * performs its lookup again.
 */
#include "games/farm/data/player.h"

#include "core/references/lookup.h"
#include "core/references/rank_system.h"
#include "games/farm/data/profile_farm.h"

namespace Qavo::Farm::Player {

Handle<DataFarm> Farm() { return GetDatas<DataFarm>(ReferenceType::Farm); }
Handle<DataPlants> Plants() { return GetDatas<DataPlants>(ReferenceType::Plants); }
Handle<DataSlotsFarm> Slots() { return GetDatas<DataSlotsFarm>(ReferenceType::Slots); }
Handle<DataBonusesFarm> Bonuses() { return GetDatas<DataBonusesFarm>(ReferenceType::PermatentBonuses); }
Handle<DataLootBoxesFarm> LootBoxes() { return GetDatas<DataLootBoxesFarm>(ReferenceType::LootBox); }
Handle<DataSilos> Silos() { return GetDatas<DataSilos>(ReferenceType::Silos); }

// ShopItemData passes the resource id of a price here, so ids that come from design data work as
// well as the fixed ones below.
Handle<DataResource> Resource(std::string_view id) {
  return GetData<DataResource>(ReferenceType::Resources, id);
}
Handle<DataResource> Gold() { return Resource(kGold); }
Handle<DataResource> GoldSeason() { return Resource("resources.gold.season"); }
Handle<DataResource> GoldTotal() { return Resource("resources.gold.total"); }
Handle<DataResource> Seeds() { return Resource(kSeeds); }
Handle<DataResource> SeedsTotal() { return Resource("resources.seeds.total"); }
Handle<DataResource> Experience() { return Resource("resources.experience"); }
Handle<DataResource> TotalTime() { return Resource("resources.time"); }

Handle<DataAction> Action(std::string_view id) { return GetData<DataAction>(ReferenceType::Actions, id); }
Handle<DataTimeBonus> BonusSun() {
  return GetData<DataTimeBonus>(ReferenceType::TimeBonuses, "timeBonuses.sun");
}
Handle<DataTimeBonus> BonusRain() {
  return GetData<DataTimeBonus>(ReferenceType::TimeBonuses, "timeBonuses.rain");
}

Handle<IRank> Rank() {
  // Without a rank system the answer is null, so callers have to check the handle before using it.
  const auto* ranks = Instance<IRankSystem>();
  return ranks ? ranks->Current() : nullptr;
}

}  // namespace Qavo::Farm::Player

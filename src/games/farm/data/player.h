#pragma once

#include <string_view>

#include "engine/base/object.h"
#include "engine/prelude.h"

namespace Qavo {
class DataAction;
class DataResource;
class DataTimeBonus;
class IRank;
}  // namespace Qavo

namespace Qavo::Farm {

class DataBonusesFarm;
class DataFarm;
class DataLootBoxesFarm;
class DataPlants;
class DataSilos;
class DataSlotsFarm;

inline constexpr std::string_view kGold = "resources.gold";
inline constexpr std::string_view kSeeds = "resources.seeds";
inline constexpr std::string_view kGems = "resources.gems";

// The running profile's records. The collections exist as soon as the profile does, and a record once its
// collection has loaded.
namespace Player {

Handle<DataFarm> Farm();
Handle<DataPlants> Plants();
Handle<DataSlotsFarm> Slots();
Handle<DataBonusesFarm> Bonuses();
Handle<DataLootBoxesFarm> LootBoxes();
Handle<DataSilos> Silos();

Handle<DataResource> Resource(std::string_view id);
Handle<DataResource> Gold();
Handle<DataResource> GoldSeason();
Handle<DataResource> GoldTotal();
Handle<DataResource> Seeds();  // the lasting currency, not what a slot is fed with
Handle<DataResource> SeedsTotal();
Handle<DataResource> Experience();
Handle<DataResource> TotalTime();  // seconds played

Handle<DataAction> Action(std::string_view id);
Handle<DataTimeBonus> BonusSun();
Handle<DataTimeBonus> BonusRain();

// Empty until the profile has loaded.
Handle<IRank> Rank();

}  // namespace Player
}  // namespace Qavo::Farm

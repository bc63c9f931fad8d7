/*
 * Names the fields read from the plants' design data and then checks the tables that go by level
 * or rarity. Derive uses the level count as it stands after reading, so the data itself sets the
 * required lengths. Tables that are too short are reported and padded, so an index within the
 * level or rarity count has an entry. Thresholds gives the slots both lists of seed counts as one.
 */
#include "games/farm/data/reference_plants.h"

#include "core/references/dictionary_form.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace Qavo::Farm {
namespace {

// A table that is longer than needed is left alone. Padding uses default values: if 5 entries are
// needed and 3 are given, a table of numbers gains two zeros and a table of icons two empty
// strings.
template <class T>
void RequireEntries(std::vector<T>& table, int count, std::string_view name) {
  if (std::ssize(table) >= count) return;
  Log::Fault("ReferencePlants: {} needs {} entries", name, count);
  table.resize(count);
}

}  // namespace

void ReferencePlant::Describe(Fields<ReferencePlant>& fields) {
  fields.Base<Reference>()
      .Optional("plantType", &ReferencePlant::plantType)
      .Required("seedsDensity", &ReferencePlant::seedsDensity)
      .Optional("seedsAnimation", &ReferencePlant::seedsAnimation)
      .Optional("seedsAnimationSpeed", &ReferencePlant::seedsAnimationSpeed)
      .Optional("seedsAnimationPower", &ReferencePlant::seedsAnimationPower)
      .Optional("rarity", &ReferencePlant::rarity)
      .Optional("seedsScale", &ReferencePlant::seedsScale)
      .Optional("group", &ReferencePlant::group)
      .Optional("setup", &ReferencePlant::setup)
      .Optional("water", &ReferencePlant::water)
      .Optional("unlockState", &ReferencePlant::unlockState)
      .Optional("soundHarvest", &ReferencePlant::soundHarvest);
}

void ReferencePlants::Describe(Fields<ReferencePlants>& fields) {
  fields.Base<ReferenceCollectionOf>()
      .Optional("plantCountProfitMods", &ReferencePlants::plantCountProfitMods)
      .Optional("plantCountIntervalsMods", &ReferencePlants::plantCountIntervalsMods)
      .Optional("plantLevelsCount", &ReferencePlants::plantLevelsCount)
      .Required("plantLevelsPartsCount", &ReferencePlants::plantLevelsPartsCount)
      .Required("plantLevelsIcons", &ReferencePlants::plantLevelsIcons)
      .Required("plantLevelsColors", &ReferencePlants::plantLevelsColors)
      .Required("plantLevelsColorsBorder", &ReferencePlants::plantLevelsColorsBorder)
      .Required("plantRaritiesColors", &ReferencePlants::plantRaritiesColors)
      .Required("plantLevelsProfitBonuses", &ReferencePlants::plantLevelsProfitBonuses);
}

void ReferencePlants::Derive() {
  ReferenceCollection::Derive();
  RequireEntries(plantLevelsPartsCount, plantLevelsCount, "plantLevelsPartsCount");
  RequireEntries(plantLevelsIcons, plantLevelsCount, "plantLevelsIcons");
  RequireEntries(plantLevelsProfitBonuses, plantLevelsCount, "plantLevelsProfitBonuses");
  // With 5 levels the colour tables need 6 entries, at indices 0 to 5.
  RequireEntries(plantLevelsColors, plantLevelsCount + 1, "plantLevelsColors");
  RequireEntries(plantLevelsColorsBorder, plantLevelsCount + 1, "plantLevelsColorsBorder");
  RequireEntries(plantRaritiesColors, kRarities, "plantRaritiesColors");
}

std::vector<int> ReferencePlants::Thresholds() const {
  // The lists are joined, not merged: {25, 100} and {50} give {25, 100, 50}. A caller that needs
  // ascending order has to sort the result, as GetClosestModCount does.
  std::vector<int> all = plantCountIntervalsMods;
  all.insert(all.end(), plantCountProfitMods.begin(), plantCountProfitMods.end());
  return all;
}

}  // namespace Qavo::Farm

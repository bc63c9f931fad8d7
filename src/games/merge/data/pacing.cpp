/*
 * Chooses the pace record for the player's progress and draws box contents from its weighted
 * tables. CurrentSettings turns the units owned so far into a level and looks up the record for
 * it; Generate then picks a row of the usual or gold table. Derive must have run first, as it
 * drops the null rows that the drawing code would dereference.
 */
#include "games/merge/data/pacing.h"

#include "core/files/extract.h"
#include "core/references/lookup.h"
#include "engine/base/random.h"
#include "games/merge/data/data_unit.h"

namespace Qavo::Merge {
namespace {

using Table = ReferenceSettingsUnitLevel::Table;

float TotalWeight(const Table& table) {
  int64_t sum = 0;
  for (const auto& row : table) sum += row->weight;
  return static_cast<float>(sum);
}

}  // namespace

void CaseItemGenerationSettings::Describe(Fields<CaseItemGenerationSettings>& fields) {
  fields.Base<Reference>()
      .Optional("level", &CaseItemGenerationSettings::level)
      .Optional("weight", &CaseItemGenerationSettings::weight);
}

void CaseItemGenerationSettings::Deserealize(const Json& dictionary) {
  FieldForm::Deserealize(dictionary);
  // The id and name are built from level and weight, so they are rebuilt once new values are read.
  Derive();
}

void ReferenceSettingsUnitLevel::Describe(Fields<ReferenceSettingsUnitLevel>& fields) {
  using Self = ReferenceSettingsUnitLevel;
  fields.Base<Reference>()
      .Optional("maxUnitLevel", &Self::maxUnitLevel)
      .Optional("usualTimer", &Self::usualTimer)
      .Optional("fastBuyLevel", &Self::fastBuyLevel)
      .Optional("generatorActive", &Self::generatorActive)
      .Optional("randomBonusActive", &Self::randomBonusActive)
      .Optional("casesUsual", &Self::casesUsual)
      .Optional("casesGold", &Self::casesGold);
}

CaseItemGenerationSettings* ReferenceSettingsUnitLevel::Generate(bool gold) const {
  const Table& table = gold ? casesGold : casesUsual;
  return RowFor(table, Random::Range(0.f, TotalWeight(table)));
}

CaseItemGenerationSettings* ReferenceSettingsUnitLevel::RowFor(const Table& table, float draw) {
  // Rows take their shares from the top down. With weights 1 and 3 the first row owns draws from 3
  // to 4 and the second those from 0 up to 3: a draw of 2.5 misses the floor of 3 and meets the
  // floor of 0. A later row of weight 0 is never drawn, since it has the same floor as the row
  // before it.
  float floor = TotalWeight(table);
  for (const auto& row : table) {
    floor -= static_cast<float>(row->weight);
    if (draw >= floor) return row.get();
  }
  return table.empty() ? nullptr : table.front().get();
}

void ReferenceSettingsUnitLevel::Derive() {
  if (id.empty()) id = fmt::format("levelSettings.{}", maxUnitLevel);
  for (Table* table : {&casesUsual, &casesGold}) {
    std::erase(*table, nullptr);  // content faults, already reported
    for (const auto& row : *table) row->Derive();
  }
}

ReferenceSettingsUnitLevel* ReferenceSettingsUnitLevels::ByLevel(int64_t level) const {
  const auto found = std::find_if(items.rbegin(), items.rend(),
                                  [level](const auto& pace) { return pace->maxUnitLevel == level; });
  return found == items.rend() ? nullptr : found->get();
}

ReferenceSettingsUnitLevel* ReferenceSettingsLevelHelper::CurrentSettings() {
  const auto* paces = GetRefs<ReferenceSettingsUnitLevels>(ReferenceType::LevelSettings);
  const auto* units = GetDatas<DataUnits>(ReferenceType::Units);
  if (!paces || !units) return nullptr;
  int64_t reached = -1;
  for (const DataUnit* unit : units->Records()) {
    // Stops at the first unit never owned, so the records must stand in level order. With levels
    // 1, 2, 3 and 5 owned but not 4, the level reached is 3.
    if (unit->ownNumber == 0) break;
    reached = std::max(reached, unit->Level());
  }
  ReferenceSettingsUnitLevel* pace = paces->ByLevel(reached);
  // A level without its own record gets that of level 1, not the nearest lower one.
  return pace ? pace : paces->ByLevel(1);
}

std::string ReferenceSettingsLevelHelper::CurrentFastBuyUnitId() {
  const ReferenceSettingsUnitLevel* pace = CurrentSettings();
  const ReferenceUnit* unit = pace ? UnitOfLevel(pace->fastBuyLevel) : nullptr;
  return unit ? unit->id : "";
}

}  // namespace Qavo::Merge

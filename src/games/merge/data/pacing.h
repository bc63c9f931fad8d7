#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/reference_collection.h"

namespace Qavo::Merge {

// One row of a weighted table of box contents.
class CaseItemGenerationSettings : public FieldForm<CaseItemGenerationSettings, Reference> {
 public:
  static void Describe(Fields<CaseItemGenerationSettings>& fields);

  void Derive() override { id = name = fmt::format("Unit {0} = {1}", level, weight); }
  void Deserealize(const Json& dictionary) override;

  int64_t level = 1;
  int64_t weight = 1;
};

// The pace of the game while `maxUnitLevel` is the highest level reached.
class ReferenceSettingsUnitLevel : public FieldForm<ReferenceSettingsUnitLevel, Reference> {
 public:
  using Table = std::vector<Shared<CaseItemGenerationSettings>>;

  static void Describe(Fields<ReferenceSettingsUnitLevel>& fields);

  // A row drawn by weight; null for an empty table.
  CaseItemGenerationSettings* Generate(bool gold) const;
  // The row for a draw from 0 to the sum of the weights. The first row owns the top of that range.
  static CaseItemGenerationSettings* RowFor(const Table& table, float draw);

  void Derive() override;

  int64_t maxUnitLevel = 1;
  Table casesUsual, casesGold;
  int64_t usualTimer = 20;  // seconds between free boxes
  int64_t fastBuyLevel = 1;
  bool generatorActive = true;
  bool randomBonusActive = true;
  // Read into the rows that the record has, never adding any.
  static constexpr std::tuple kNested{NestedInPlace(&ReferenceSettingsUnitLevel::casesUsual),
                                      NestedInPlace(&ReferenceSettingsUnitLevel::casesGold)};
};

class ReferenceSettingsUnitLevels
    : public ReferenceCollectionOf<ReferenceSettingsUnitLevel, ReferenceType::LevelSettings> {
 public:
  // Of two records of one level, the later. Null when there is none.
  ReferenceSettingsUnitLevel* ByLevel(int64_t level) const;
};

namespace ReferenceSettingsLevelHelper {

// The record of the last level up to which the player has had every unit; without one, that of level 1.
ReferenceSettingsUnitLevel* CurrentSettings();
// Empty when the design data has no such unit.
std::string CurrentFastBuyUnitId();

}  // namespace ReferenceSettingsLevelHelper

}  // namespace Qavo::Merge

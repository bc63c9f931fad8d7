#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/price_kinds.h"
#include "core/references/requirement.h"
#include "core/references/rewards.h"
#include "core/settings/settings.h"

namespace Qavo::Merge {

// Met once the player has had a unit of `unitLevel`; for level 1, always.
class RequirementUnitLevel : public Requirement {
 public:
  static void Describe(Fields<RequirementUnitLevel>& fields);

  std::string RequirementType() const override { return "requirement.unitLevel"; }
  // The silhouette of that unit.
  std::string Icon() const override;
  bool Check(IPayer* payer) const override;
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  int64_t unitLevel = 1;
};

// Met while `unitLevel` is the highest level that the player has had.
class RequirementUnitLevelEqual : public RequirementUnitLevel {
 public:
  std::string RequirementType() const override { return "requirement.unitLevelEqual"; }
  bool Check(IPayer* payer) const override;
};

// One level of the chain: two of these merge into one of the next.
class ReferenceUnit : public FieldForm<ReferenceUnit, Reference> {
 public:
  static void Describe(Fields<ReferenceUnit>& fields);

  // What one more costs now: an ad, gold or gems, whichever applies first.
  IPrice* GetPrice(IPayer* payer) const;
  // Both log a warning and yield null when there is no such unit.
  ReferenceUnit* NextUnit() const;
  ReferenceUnit* LevelUpUnit() const;

  void Derive() override;
  void Deserealize(const Json& dictionary) override;

  std::string iconSlot, iconAction, iconHidden, iconBack;
  // Speed and Earning. Without both, they follow from the level.
  Shared<Settings> settings = std::make_shared<Settings>();
  int64_t level = 1;
  int64_t levelOnUpgrade = 0;  // what a free upgrade gives; above level 1, 0 stands for the next level
  Shared<ReferencePriceGeometryProgression> price = std::make_shared<ReferencePriceGeometryProgression>();
  Shared<ReferencePriceAds> priceAds = std::make_shared<ReferencePriceAds>();
  Shared<ReferencePriceAds> priceLevelUpAds;  // by default `priceAds`, with a cooldown that all units share
  Shared<ReferencePriceResource> priceInGems = std::make_shared<ReferencePriceResource>();
  Shared<ReferencePriceResource> priceLevelUpInGems = std::make_shared<ReferencePriceResource>();
  Shared<ReferenceRewardResource> rewardOnCreate =
      std::make_shared<ReferenceRewardResource>();                                      // for a merge
  Shared<RequirementUnitLevel> requirement = std::make_shared<RequirementUnitLevel>();  // to be on sale
  Shared<RequirementUnitLevel> requirementGoldPrice = std::make_shared<RequirementUnitLevel>();
  Shared<RequirementUnitLevelEqual> requirementAdsPriceUnit = std::make_shared<RequirementUnitLevelEqual>();
  // The settings are read into those held; the level-up ad price is no part of the form.
  static constexpr std::tuple kNested{NestedInPlace(&ReferenceUnit::settings),
                                      Nested(&ReferenceUnit::price),
                                      Nested(&ReferenceUnit::priceAds),
                                      Nested(&ReferenceUnit::priceInGems),
                                      Nested(&ReferenceUnit::priceLevelUpInGems),
                                      Nested(&ReferenceUnit::rewardOnCreate),
                                      Nested(&ReferenceUnit::requirement),
                                      Nested(&ReferenceUnit::requirementGoldPrice),
                                      Nested(&ReferenceUnit::requirementAdsPriceUnit)};

 private:
  void DeriveLook();
  void DerivePrices();
  void UseFormulas();
  void ScaleBars();
};

class ReferenceUnits : public EditableCollectionOf<ReferenceUnit, ReferenceType::Units> {
 public:
  Json NewItem() const override;
};

// The running game's design record of a level, or null. Of two with one level, the later.
ReferenceUnit* UnitOfLevel(int64_t level);

}  // namespace Qavo::Merge

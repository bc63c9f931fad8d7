#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/price_kinds.h"
#include "core/references/rewards.h"

// Things that sell a reward for a price.
namespace Qavo {

class ReferenceActionBase : public FieldForm<ReferenceActionBase, Reference> {
 public:
  static void Describe(Fields<ReferenceActionBase>& fields);

  virtual IPrice* Price() const { return nullptr; }
  void Derive() override;

  Shared<ReferenceRewardUniversal> reward;
  static constexpr std::tuple kNested{Nested(&ReferenceActionBase::reward)};
};

class ReferenceAction : public ReferenceActionBase {
 public:
  static void Describe(Fields<ReferenceAction>& fields);
  ReferencePriceResource* Price() const override { return price.get(); }
  void Derive() override;

  Shared<ReferencePriceResource> price;
};

class ReferenceActionADS : public ReferenceActionBase {
 public:
  static void Describe(Fields<ReferenceActionADS>& fields);
  ReferencePriceAds* Price() const override { return price.get(); }
  void Derive() override;

  Shared<ReferencePriceAds> price;
};

class ReferenceActions : public ReferenceCollectionOf<ReferenceAction, ReferenceType::Actions> {};
class ReferenceActionsADS : public EditableCollectionOf<ReferenceActionADS, ReferenceType::Actions> {};

// A roulette, opened for a price or for one of a few ad openings that come back over time.
class ReferenceLootBox : public Reference {
 public:
  static void Describe(Fields<ReferenceLootBox>& fields);
  IRequirement* Requirement() const { return resourceTimer.get(); }
  void Derive() override;

  Shared<ReferencePriceResource> price;  // either price may be missing
  Shared<ReferencePriceAds> adsPrice;
  Shared<ReferenceRewardsWeight> rewards = std::make_shared<ReferenceRewardsWeight>();
  // The period that brings one more ad opening.
  Shared<RequirementTimeResource> resourceTimer = std::make_shared<RequirementTimeResource>();
  double maxADS = 3;
  bool instant = true;
};

class ReferenceLootBoxes : public ReferenceCollectionOf<ReferenceLootBox, ReferenceType::LootBox> {};

// Sells a span of earnings at once.
class ReferenceTimeWarp : public Reference {
 public:
  static void Describe(Fields<ReferenceTimeWarp>& fields);
  void Derive() override;

  Shared<ReferencePriceResource> price;
  Shared<ReferenceRewardEarning> reward;
  std::string description = "timeWarps.common.description";
};

class ReferenceTimeWarps : public ReferenceCollectionOf<ReferenceTimeWarp, ReferenceType::TimeWarps> {};

}  // namespace Qavo

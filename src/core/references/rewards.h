#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/price.h"
#include "core/references/reference_collection.h"
#include "core/references/requirement.h"
#include "engine/base/enum.h"

// Rewards give their amount once, whatever count they are paid with.
namespace Qavo {

NAMED_ENUM(RRUType, Addition = 0, Multiplication = 1);

class ReferenceRewardResource : public ReferencePrice {
 public:
  std::string PriceType() const override { return "reward.resource"; }
  void Do(IPayer* payer, const PayCallback& callback = {}, int64_t count = 1) override;
  Shared<ReferenceRewardResource> Clone() const {
    return FromDictionary<ReferenceRewardResource>(Serialize());
  }
};

// What one of the player's collections earns in a span of time.
class ReferenceRewardEarning : public FieldForm<ReferenceRewardEarning, ReferenceRewardResource> {
 public:
  static void Describe(Fields<ReferenceRewardEarning>& fields);
  double GetAmount(IPayer* payer, int64_t count = 1) const override;

  int64_t seconds = 14400;
  ReferenceType referenceType = ReferenceType::Slots;
};

// A reward for any kind of player record; the record decides what receiving means.
class ReferenceRewardUniversal : public ReferencePrice {
 public:
  static void Describe(Fields<ReferenceRewardUniversal>& fields);

  std::string PriceType() const override { return "reward.universal"; }
  void Do(IPayer* payer, const PayCallback& callback = {}, int64_t count = 1) override;
  // For a multiplication, what must be added to multiply the player's holding by `amount`.
  double GetAmount(IPayer* payer, int64_t count = 1) const override;
  Shared<ReferenceRewardUniversal> Clone() const {
    return FromDictionary<ReferenceRewardUniversal>(Serialize());
  }

  RRUType rewardType = RRUType::Addition;
};

class ReferenceRewardWeight : public ReferenceRewardUniversal {
 public:
  static void Describe(Fields<ReferenceRewardWeight>& fields);
  std::string GetAmountString(IPayer* payer) const override;

  int64_t weight = 1;
  std::string text;  // localization key shown instead of the amount
};

class ReferenceRewardsUniversal
    : public EditableCollectionOf<ReferenceRewardUniversal, ReferenceType::Rewards> {};

class ReferenceRewardsWeight : public ReferenceCollectionOf<ReferenceRewardWeight> {
 public:
  std::vector<IPrice*> Rewards() const;
  // One entry drawn by weight; null for an empty table.
  ReferenceRewardWeight* GetOne() const;
};

// A track of rewards handed out one step at a time, such as the daily bonus.
class ReferenceRewardCounter : public Reference {
 public:
  static void Describe(Fields<ReferenceRewardCounter>& fields);
  void Derive() override;
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  bool autoCycle = true;
  Shared<ReferenceRewardsUniversal> rewards = std::make_shared<ReferenceRewardsUniversal>();
  // The period of one step.
  Shared<RequirementTimeResource> requirement = std::make_shared<RequirementTimeResource>();
  std::string dataCounterId;  // the long record that holds the player's position
};

class ReferenceRewardsCounter
    : public EditableCollectionOf<ReferenceRewardCounter, ReferenceType::RewardsCounter> {};

// For an owner's `Derive`: names the prices of a list "<prefix>.<position>".
void DerivePrices(ReferenceCollection& prices, const std::string& prefix, std::string_view category);

}  // namespace Qavo

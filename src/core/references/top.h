#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/price_kinds.h"
#include "core/references/rewards.h"

namespace Qavo {

// The reward for a range of places, counted from 0.
class ReferenceRewardPlace : public FieldForm<ReferenceRewardPlace, ReferenceRewardUniversal> {
 public:
  static void Describe(Fields<ReferenceRewardPlace>& fields);

  // Without `ads`, pays at once and returns false. With it, returns whether the ad was started; the reward
  // is paid after `callback` has been told of success, and not at all without a callback.
  bool Get(IPayer* payer, bool ads, const PayCallback& callback = {});
  void OnPayComplete(IPayer* payer, bool result, int64_t count);
  void Derive() override;

  int64_t place = 0;
  int64_t maxPlace = 0;
  Shared<ReferencePriceAds> priceAds;
  static constexpr std::tuple kNested{Nested(&ReferenceRewardPlace::priceAds)};
};

class ReferenceRewardsPlace : public ReferenceCollectionOf<ReferenceRewardPlace> {
 public:
  // The last reward that starts at `place`, else the first whose range holds it, else null.
  ReferenceRewardPlace* GetByPlace(int64_t place) const;
};

// A named set of place rewards.
class ReferenceRewardPlaceContainer : public ReferenceBase {
 public:
  static void Describe(Fields<ReferenceRewardPlaceContainer>& fields);
  void Derive() override;

  Shared<ReferenceRewardsPlace> rewards = std::make_shared<ReferenceRewardsPlace>();
};

class ReferenceRewardsPlaceContainer
    : public ReferenceCollectionOf<ReferenceRewardPlaceContainer, ReferenceType::RewardsPlace> {};

// A leaderboard over one of the player's records.
class ReferenceTop : public FieldForm<ReferenceTop, ReferenceBase> {
 public:
  static void Describe(Fields<ReferenceTop>& fields);
  void Derive() override;

  ReferenceRewardsPlace* Rewards() const;
  Qavo::Data* DataScore() const;

  ReferenceType scoreReferenceType = ReferenceType::Resources;
  std::string scoreReferenceId = "resources.gold";
  bool splitByPow = true;
  bool entered = false;  // whether a new player starts in the top
  bool updateOnChange = false;
  std::string rewardsId = "rewards.place.tournament";
};

class ReferenceTops : public ReferenceCollectionOf<ReferenceTop, ReferenceType::Tops> {};

}  // namespace Qavo

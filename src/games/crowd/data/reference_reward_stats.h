#pragma once

#include <map>

#include "core/references/dictionary_form.h"
#include "core/references/price_kinds.h"
#include "core/references/rewards.h"
#include "engine/prelude.h"

namespace Qavo::Crowd {

// What a crowd did in a round, by key: "recruit", "steal", "kills", "bonus", "gift", "statuette", "car",
// "place".
using Stats = std::map<std::string, double, std::less<>>;

// The weight of one statistic.
struct ParameterValue {
  static void Describe(Fields<ParameterValue>& fields);

  std::string key;
  double value = 0;
};

// Worth (sum of additive terms) x (1 + sum of multiplying terms), rounded half to even.
class ReferenceRewardStats : public FieldForm<ReferenceRewardStats, ReferenceRewardUniversal> {
 public:
  static void Describe(Fields<ReferenceRewardStats>& fields);

  std::string PriceType() const override { return "reward.stats"; }
  double GetAmount(IPayer* payer, int64_t count = 1) const override;
  // Later changes to the statistics change the amount.
  void SetDictionary(Shared<const Stats> liveStats) { stats = std::move(liveStats); }

  // Without `ads`, pays at once and returns false. With it, returns whether the ad was started; the reward is
  // paid after `callback` has been told of success, even if its holder is gone by then.
  bool Get(IPayer* payer, bool ads, const PayCallback& callback = {});
  void OnPayComplete(IPayer* payer, bool result, int count);

  Shared<ReferenceRewardStats> Clone() const { return FromDictionary<ReferenceRewardStats>(Serialize()); }
  void Derive() override;

  std::vector<ParameterValue> additiveParameters, multiplyParameters;
  Shared<ReferencePriceAds> priceAds;
  static constexpr std::tuple kNested{NestedInPlace(&ReferenceRewardStats::priceAds),
                                      Nested(&ReferenceRewardStats::additiveParameters),
                                      Nested(&ReferenceRewardStats::multiplyParameters)};

 private:
  double Weigh(const std::vector<ParameterValue>& weights) const;

  Shared<const Stats> stats;
};

class ReferenceRewardsStats : public EditableCollectionOf<ReferenceRewardStats, ReferenceType::Rewards> {};

}  // namespace Qavo::Crowd

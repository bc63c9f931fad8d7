#pragma once

#include "core/data/data_collection.h"
#include "core/references/dictionary_form.h"
#include "core/references/offers.h"

namespace Qavo {

class DataLong;

class DataAction : public FieldForm<DataAction, DataOf<ReferenceAction>> {
 public:
  static void Describe(Fields<DataAction>& fields);
  // Pays the price, then the reward.
  bool Buy(IPayer* payer);

  int64_t rewardSummary = 0;
};

class DataTimeWarp : public FieldForm<DataTimeWarp, DataOf<ReferenceTimeWarp>> {
 public:
  static void Describe(Fields<DataTimeWarp>& fields);
  virtual bool Buy(IPayer* payer);

  bool Reward(const IPrice* price, IPayer* payer, int64_t times) override;

  int64_t count = 0;  // warps received
  static constexpr std::tuple kCounts{&DataTimeWarp::count};
};

class DataLootBox : public DataOf<ReferenceLootBox> {
 public:
  // The ad openings in store, after adding those that time has brought.
  double GetCount(IPayer* payer);
  // Pays for one opening; the caller draws and pays the reward. With `ads`, returns whether the ad was
  // started, and `onAdResult` is told its result.
  virtual bool Buy(IPayer* payer, bool ads, PayCallback onAdResult = {});
  ReferenceRewardWeight* GetReward() const;
  void AddBoughts(const std::string& priceId);

  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  double countADS = 0;
  std::map<std::string, int64_t> boughts;  // openings by price id

 private:
  PayCallback callback;
};

// The player's position in a reward track. The number itself is saved in a long record.
class DataRewardCounter : public DataOf<ReferenceRewardCounter> {
 public:
  int Counter() const;
  void SetCounter(int position);
  // Takes the current step's reward, for the caller to pay, and moves on. Null past the end.
  ReferenceRewardUniversal* Get();
  // The current step's amount; 0 past the end.
  double GetAmount(IPayer* payer) const;

  bool Reward(const IPrice* price, IPayer* payer, int64_t count) override;

 private:
  DataLong* Position() const;
  ReferenceRewardUniversal* CurrentReward() const;

  mutable Handle<DataLong> counter;
};

class DataActions : public DataCollectionOf<DataAction, ReferenceType::Actions> {};
class DataTimeWarps : public DataCollectionOf<DataTimeWarp, ReferenceType::TimeWarps> {};
class DataLootBoxes : public DataCollectionOf<DataLootBox, ReferenceType::LootBox> {};
class DataRewardsCounter : public DataCollectionOf<DataRewardCounter, ReferenceType::RewardsCounter> {};

}  // namespace Qavo

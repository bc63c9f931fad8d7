#pragma once

#include "core/data/data_collection.h"
#include "games/farm/data/slot.h"

namespace Qavo::Farm {

NAMED_ENUM(IdleIncomeCollectType, None = 0, Normal = 1, Ads = 2);

// The view that a collection came from; IncomeCollected carries it.
class IExperienceSource {
 public:
  virtual ~IExperienceSource() = default;
  virtual void SpawnExp() = 0;
};

// The garden.
class DataSlotsFarm : public DataCollectionOf<DataSlotFarm, ReferenceType::Slots>,
                      public virtual ISubscriber {
 public:
  ReferenceSlotsFarm* Reference() const {
    return dynamic_cast<ReferenceSlotsFarm*>(DataCollection::Reference());
  }
  // The slot "slot.GROUP".
  DataSlotFarm* OfGroup(int group) const;
  std::vector<DataSlotFarm*> Filled() const;
  int64_t FilledCount() const { return std::ssize(Filled()); }
  double EarningPerSecond() const override;

  void TimeWarpIncome(double seconds);
  void DailyDoubleIncome();
  void MultiplyCurrentIncomeTemporarily(double coeff);
  void Clear();

  // An offline sum apart from the slots' own catch-up. The first adds to it, the second pays it out.
  double GetIdleIncome();
  bool CollectIdleIncome(IPayer* payer, IdleIncomeCollectType collectType);

  void Extract(const Json& saved) override;
  void Init() override;
  Json Serialize() const override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Half a percent of chance for each collection since experience last dropped.
  double incomeCollectedTimes = 0;
  double incomeIdle = 0;

 private:
  void PayIdleIncome(double factor);
  void RollExperience(IExperienceSource* source);
};

}  // namespace Qavo::Farm

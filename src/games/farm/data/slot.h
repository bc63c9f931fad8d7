#pragma once

#include "core/data/data.h"
#include "core/messages/bus.h"
#include "games/farm/data/reference_slots.h"

namespace Qavo::Farm {

class DataPlant;

// What a tap on a planted slot does.
NAMED_ENUM(GardenMode, None = 0, Income = 1, AddPlants = 2);
// How many seeds a tap buys: one, up to the next ten, up to the next threshold.
NAMED_ENUM(PlantCountMode, PCM_1 = 0, PCM_10 = 1, PCM_Max = 2);
// Empty and too dear, empty and affordable, planted; and while seeds are being bought, affordable or not.
NAMED_ENUM(SlotState, None = 0, Disabled = 1, Enabled = 2, Normal = 3, PlantOn = 4, PlantOff = 5);

// One bed of the player's garden. It keeps no clock: its view advances it every frame, and a catch-up works
// out from the last collection what it earned while no view ran.
class DataSlotFarm : public DataOf<ReferenceSlotFarm>, public virtual ISubscriber {
 public:
  bool IsFilled() const { return !plantId.empty(); }
  DataPlant* Plant() const;  // null while empty

  double IncomeInterval() const;   // seconds a step
  double IncomeValue() const;      // of one step
  double IncomePerSecond() const;  // 0 unless automated
  double IncomeReady() const { return incomeReady + additionalProfits; }
  double GetIncomeForCustomIntervalsNumber(double intervals) const { return IncomeValue() * intervals; }
  double GetIncomeSince(double sinceTimeStamp) const;
  double GetReadyIncome() const { return GetIncomeSince(lastCollectedTS); }

  IPrice* CurrentPrice() const;
  double AddSeedsPrice(IPayer* payer, int64_t count) const { return CurrentPrice()->GetAmount(payer, count); }
  int64_t PriceDependenceValue() const override { return std::max<int64_t>(seedsCount - 1, 0); }
  // The thresholds on either side of the seed count; (0, 0) past the last.
  std::pair<int, int> GetClosestModCount() const;

  // Also buys the first seed. The plant stays even if that cannot be paid.
  void SetPlant(std::string id, IPayer* payer);
  void AddSeeds(int64_t count, IPayer* payer);
  void SetAutomation(bool on);
  void Clear();

  // A hand-collected slot stops at one ripe step. One call completes at most one step.
  void UpdateInterval(double delta);
  // Replaces the ripe income with what the time since the last collection is worth now.
  void UpdateIncomeAfterIdling();
  double CollectReadyIncome();
  // -1 stands for as much again as is ready.
  void AddAdditionalProfit(double value);
  // Multiplies what is ready.
  void MultiplyCurrentIncomeTemporarily(double coeff);

  void ChangeMode(GardenMode mode);
  void ToggleProperState(IPayer* payer, int64_t pcmValue);

  void InitNew() override;
  void InitSaved(const Json& dictionary) override;
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Signal<> OnStateChange, OnPlantAdded, OnSeedsAdded, OnClear, OnIncomeIncreased;
  Signal<> OnLocalIntervalModChanged, OnLocalProfitsModChanged, OnLocalBonusesModChanged;

  std::string plantId;
  int64_t seedsCount = 0;
  bool automation = false;
  SlotState state = SlotState::Disabled;
  double lastCollectedTS = 0;        // seconds since 1970
  double incomeProgressPercent = 0;  // 0 to 1
  double incomeReady = 0;
  double additionalProfits = 0;  // from time warps and doubling

 private:
  void SetState(SlotState newState);
  // With `update` the interval starts now.
  void SaveCollectedTS(bool update);
  void UpdateIncomeIntervalMod(bool silentMode);
  void UpdateProfitsModSeedsCount(bool silentMode);
  void UpdateProfitsModBonuses();
  void UpdateAutomation();
  void DiscountBought();

  double incomeIntervalMod = 1;
  int64_t profitsModSeedsCount = 1;
  double profitsModBonuses = 1;
  // The last thresholds that were announced, by index.
  int plantCountLastIntervalModConsidered = -1;
  int plantCountLastProfitModConsidered = -1;

  double incomeProgressTime = 0;
  double currentIntervalStart = 0;
  bool notAutomatedIntervalCompleted = false;
  mutable int incomeValueRequest = 9;
  mutable Handle<DataPlant> dataPlant;
};

}  // namespace Qavo::Farm

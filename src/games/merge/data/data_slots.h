#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/slot_farm.h"
#include "games/merge/data/data_unit.h"

namespace Qavo::Merge {

// A cell with a unit shows a box while it is Hidden; Busy is out on the track. A free cell is Hidden.
NAMED_ENUM(UnitState, Hidden = 0, Normal = 1, Busy = 2);
NAMED_ENUM(UnitAction, Moved = 0, Merged = 1, Bought = 2, BoughtFast = 3, Generated = 4, Removed = 5,
           GeneratedGold = 6);
NAMED_ENUM(UnitBoxType, Usual = 0, Shop = 1, Gold = 2);
// The values are the multipliers.
NAMED_ENUM(OfflineEarningGettingType, Usual = 1, Ads = 2, Gems = 3);

class ReferenceSlots : public ReferenceCollectionOf<ReferenceSlotFarm, ReferenceType::Slots> {
 public:
  static void Describe(Fields<ReferenceSlots>& fields);
  void Derive() override;

  int64_t maxSlots = 15;
  int64_t maxSpawns = 10;
  Shared<ReferencePriceAds> offLineEarningAdsPrice;
  Shared<ReferencePriceResource> offLineEarningGemsPrice;
};

// One cell of the board.
class DataSlot : public FieldForm<DataSlot, Data> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataSlot>& fields);
  bool IsFree() const { return unitId.empty(); }
  bool Holds(UnitState wanted) const { return !IsFree() && state == wanted; }
  // Null for a free cell, and for a unit that has left the design data.
  Merge::DataUnit* DataUnit() const;

  // Every change of the board comes through these three. Views are replaced before they return.
  void SetUnit(std::string newUnitId, UnitAction action);
  void Clear() { SetUnit("", UnitAction::Removed); }
  void SetState(UnitState newState);

  // Pays for the time since the last payout, and gives the amount.
  double Earning();
  // The same time at the offline rate, for the caller to pay.
  double GetFullEarning();
  void SaveEarningTS();

  void Deserealize(const Json& dictionary) override;

  double lastEarnedTS = 0;  // UTC seconds; 0 is never
  std::string unitId;
  UnitState state = UnitState::Hidden;
  UnitBoxType boxType = UnitBoxType::Usual;  // not saved
};

// The board. All its cells share one design record, so they are found by position, never by id.
class DataSlots : public DataCollectionOf<DataSlot, ReferenceType::Slots> {
 public:
  ReferenceSlots* Reference() const { return dynamic_cast<ReferenceSlots*>(DataCollection::Reference()); }
  // The first free cell, or null.
  DataSlot* GetFree() const;
  int64_t BusyCount() const;
  bool HasFreeWay() const { return BusyCount() < spawns; }

  // Earning times speed: of the units on the track, and of all. The payout itself leaves speed out.
  double EarningInSecond() const { return Income(true); }
  double EarningPerSecond() const override { return Income(false); }

  // A negative `delta` takes the last cells, whatever they hold.
  void IncrementSlots(int64_t delta);
  void IncrementSpawns(int64_t delta);
  // Calls back the units for which the track has no place.
  void CheckSlots();

  // Adds what the track has earned since it was last asked, and gives all that is waiting.
  double GetOfflineEarningValue();
  // True when the gold was taken, or the ad for it was started.
  bool GetOfflineEarning(IPayer* payer, OfflineEarningGettingType gettingType);
  void OfflineEarning(double koeff);

  void Extract(const Json& saved) override;
  void Init() override;
  Json Serialize() const override;

  int64_t spawns = 0;  // places on the track
  double offlineEarned = 0;

 private:
  double Income(bool onlyBusy) const;
};

// The running game's board, or null.
DataSlots* Board();

}  // namespace Qavo::Merge

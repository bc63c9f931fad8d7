#pragma once

#include "core/data/data_collection.h"
#include "core/messages/bus.h"
#include "core/types/page.h"
#include "engine/scene/routine.h"
#include "games/farm/data/reference_bonuses.h"

namespace Qavo::Farm {

// The tuning values of the whole farm. It has no records.
class ReferenceFarm : public ReferenceCollectionOf<ReferenceBonusFarm, ReferenceType::Farm> {
 public:
  static void Describe(Fields<ReferenceFarm>& fields);
  void Derive() override;
  Shared<ReferenceBase> CreateItem(const Json& dictionary) const override;

  int64_t idleResultWindowDeltaTime = 3600;  // a longer absence, in seconds, opens the idle result
  Shared<RequirementTimeResource> timeMarketOpens, timeDailyDouble, timeRateUs;
  Shared<ReferencePriceAds> marketPrice, dailyDoublePrice;
  int64_t marketOpensAt = 6;  // filled slots
  Vec2 backgroundSize{0};     // canvas units
};

// The state of the farm as a whole: the season, the counters, and the moments at which it speaks to the
// player.
class DataFarm : public DataCollection, public virtual ISubscriber {
 public:
  // The saved fields; the names are the saves' own.
  static void Describe(Fields<DataFarm>& fields);
  ReferenceType Type() const override { return ReferenceType::Farm; }
  ReferenceFarm* Reference() const { return dynamic_cast<ReferenceFarm*>(DataCollection::Reference()); }

  void Extract(const Json& saved) override;
  void Init() override;
  Json Serialize() const override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Also counts towards the season's and the lifetime total.
  void AddGold(double value);
  void AddSeeds(double value);
  void AddSwipe();
  void UpdateNonIdleTimeStamp();
  // Turns the season's gold into seeds. The caller sends Message::NextSeason to clear the garden.
  void NextSeason();

  // What the market would give now, with its fraction.
  double SeasonSeeds() const;
  double CurrentTotalReadyIncome() const;
  bool IsBonusSunActive() const;

  int64_t harvestedTimes = 0;
  int64_t totalSwipes = 0;
  bool harvestModeEnabled = false;
  bool firstSeason = true;
  double nonIdleTimeStamp = 0;  // when the farm was last on screen, in seconds since 1970
  double sunProfits = 0;        // the gold at the sun's start; from its end on, what was gained since
  int64_t openedPlants = 0;     // kinds that have been grown
  int64_t openedSlots = 0;
  int purchaseGemsWithPriority = 0;  // the gem offer on the shop's home tab

 private:
  Page StartPage() const;
  void UpdateOpenedPlants();
  void UpdateOpenedSlots();
  void OfferSilo();
};

}  // namespace Qavo::Farm

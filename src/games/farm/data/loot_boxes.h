#pragma once

#include "core/data/data_offers.h"

namespace Qavo::Farm {

// Each of these two draws a tier box, which draws a plant.
inline constexpr std::string_view kCommonBox = "lootBox.common";
inline constexpr std::string_view kGoldenBox = "lootBox.golden";

// The actions that sell them.
inline constexpr std::string_view kFreeBoxOffer = "actions.lootBox.free";
inline constexpr std::string_view kSingleBoxOffer = "actions.lootBox.single";
inline constexpr std::string_view kBoxPackOffer = "actions.lootBox.common";
inline constexpr std::string_view kGoldenBoxOffer = "actions.lootBox.golden";

class ReferenceLootBoxesFarm : public ReferenceLootBoxes {
 public:
  static void Describe(Fields<ReferenceLootBoxesFarm>& fields);

  double startPrice = 1000;  // of the first single box; each costs three times the last
};

class DataLootBoxFarm : public DataLootBox {
 public:
  // Opens it, without payment: sends OpenBox [DataPlant] to the hub's subscribers.
  bool Buy(IPayer* payer, bool ads, PayCallback onAdResult = {}) override;
  // Adds `count` common boxes to the store.
  bool Reward(const IPrice* price, IPayer* payer, int64_t count) override;
};

class DataLootBoxesFarm : public DataCollectionOf<DataLootBoxFarm, ReferenceType::LootBox, DataLootBoxes> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataLootBoxesFarm>& fields);
  ReferenceLootBoxesFarm* Reference() const {
    return dynamic_cast<ReferenceLootBoxesFarm*>(DataCollection::Reference());
  }

  double CurrentPrice() const;
  // Counts a box that has been paid for. A common one raises the single box's price.
  void OneBought(bool golden);
  void AddLootBoxes(int64_t count);

  void Extract(const Json& saved) override;
  void Init() override;
  Json Serialize() const override;

  int64_t owned = 0;   // common boxes waiting to be opened
  int64_t bought = 0;  // single boxes
  int64_t total = 0;   // for the statistics

 private:
  void UpdatePrice() const;
};

}  // namespace Qavo::Farm

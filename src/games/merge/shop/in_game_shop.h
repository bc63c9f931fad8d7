#pragma once

#include "core/registry/static_behaviour.h"

namespace Qavo::Merge {

class DataSlot;
class ReferenceUnit;

// Carries out every purchase: ItemShopBuy [ReferenceType, reference id, bool fast] through the hub. A
// purchase that fails changes nothing and is only logged; views learn the outcome from the records.
class InGameShopMergeGames : public StaticBehaviour {
 public:
  static void Describe(Fields<InGameShopMergeGames>& fields);

  StaticType ServiceKey() const override { return StaticType::InGameShop; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void BuyUnit(const std::string& id, bool fastBuy);
  void BuyPermanentBonus(const std::string& id);
  void BuyTimeWarp(const std::string& id);

  int soundUnitFastBuy = 4;

 private:
  void Start() override;
  bool DeservesUpgrade(const ReferenceUnit& unit) const;

  bool profileLoaded = false;
};

}  // namespace Qavo::Merge

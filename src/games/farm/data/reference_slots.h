#pragma once

#include "core/references/price_kinds.h"
#include "core/references/reference_collection.h"

namespace Qavo::Farm {

// One bed of the garden. Its position in the list, its group and the number in its id must agree; `order` is
// the order of drawing.
class ReferenceSlotFarm : public Reference {
 public:
  static void Describe(Fields<ReferenceSlotFarm>& fields);
  // Ties `price` to this slot's seed count, and names the automation bonus.
  void Derive() override;
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  Vec2 position{0};
  int group = 0;
  std::string automationBonusID, profitsBonusID, prices20BonusID;
  double incomeInterval = 1;                  // seconds
  double incomeValue = 0;                     // of one seed in one interval
  Shared<ReferencePriceResource> startPrice;  // of the first seed, which plants the slot
  Shared<ReferencePriceGeometryProgression> price;
};

class ReferenceSlotsFarm : public EditableCollectionOf<ReferenceSlotFarm, ReferenceType::Slots> {
 public:
  static void Describe(Fields<ReferenceSlotsFarm>& fields);

  int maxSlots = 9;
  Shared<ReferencePriceAds> offLineEarningAdsPrice;
};

}  // namespace Qavo::Farm

#pragma once

#include "core/references/reference_collection.h"
#include "core/references/slot_farm.h"

namespace Qavo::Farm {

// A slot's position in the list, its group and the number in its id must agree; `order` is the order of
// drawing.
class ReferenceSlotsFarm : public EditableCollectionOf<ReferenceSlotFarm, ReferenceType::Slots> {
 public:
  static void Describe(Fields<ReferenceSlotsFarm>& fields);

  int maxSlots = 9;
  Shared<ReferencePriceAds> offLineEarningAdsPrice;
};

}  // namespace Qavo::Farm

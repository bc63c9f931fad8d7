/*
 * Adds the slot limit and the price of offline earnings to the fields read for the slot
 * collection.
 */
#include "games/farm/data/reference_slots.h"

#include "engine/content/fields.h"

namespace Qavo::Farm {

void ReferenceSlotsFarm::Describe(Fields<ReferenceSlotsFarm>& fields) {
  fields.Base<ReferenceCollectionOf>()
      .Optional("maxSlots", &ReferenceSlotsFarm::maxSlots)
      .Required("offLineEarningAdsPrice", &ReferenceSlotsFarm::offLineEarningAdsPrice);
}

}  // namespace Qavo::Farm

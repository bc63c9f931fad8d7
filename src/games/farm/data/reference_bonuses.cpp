/*
 * Tells the content loader which fields a farm bonus and the collection of bonuses have beyond
 * those of their base classes.
 */
#include "games/farm/data/reference_bonuses.h"

#include "engine/content/fields.h"

namespace Qavo::Farm {

void ReferenceBonusFarm::Describe(Fields<ReferenceBonusFarm>& fields) {
  // With both left at their defaults a bonus belongs to the whole farm, since a slotGroup of -1
  // makes SlotAttachment false.
  fields.Base<ReferencePermanentBonus>()
      .Optional("dynamic", &ReferenceBonusFarm::dynamic)
      .Optional("slotGroup", &ReferenceBonusFarm::slotGroup);
}

void ReferenceBonusesFarm::Describe(Fields<ReferenceBonusesFarm>& fields) {
  fields.Base<ReferenceCollectionOf>()
      .Optional("seedsIncomeCoefficient", &ReferenceBonusesFarm::seedsIncomeCoefficient)
      .Optional("shopItemsCount", &ReferenceBonusesFarm::shopItemsCount)
      .Required("slotProfitsStartValue", &ReferenceBonusesFarm::slotProfitsStartValue);
}

}  // namespace Qavo::Farm

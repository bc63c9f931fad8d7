/*
 * Describes the records that pair a reward with a price, and derives their nested parts. Each
 * Derive builds the ids of those parts from the record's own id, so that id must be set before it
 * runs; DerivePrice then fills in id and category where they are empty and derives the part in
 * turn.
 */
#include "core/references/offers.h"

#include "core/references/dictionary_form.h"
#include "engine/content/fields.h"

namespace Qavo {

void ReferenceActionBase::Describe(Fields<ReferenceActionBase>& fields) {
  fields.Base<Reference>().Required("reward", &ReferenceActionBase::reward);
}

void ReferenceActionBase::Derive() { DerivePrice(reward, id + ".reward", "action"); }

void ReferenceAction::Describe(Fields<ReferenceAction>& fields) {
  fields.Base<ReferenceActionBase>().Required("price", &ReferenceAction::price);
}

void ReferenceAction::Derive() {
  // The base call is what derives the reward; this class adds just its price.
  ReferenceActionBase::Derive();
  DerivePrice(price, id + ".price", "action");
}

void ReferenceActionADS::Describe(Fields<ReferenceActionADS>& fields) {
  fields.Base<ReferenceActionBase>().Required("price", &ReferenceActionADS::price);
}

void ReferenceActionADS::Derive() {
  ReferenceActionBase::Derive();
  DerivePrice(price, id + ".price", "action");
}

void ReferenceLootBox::Describe(Fields<ReferenceLootBox>& fields) {
  fields.Base<Reference>()
      .Optional("price", &ReferenceLootBox::price)
      .Optional("adsPrice", &ReferenceLootBox::adsPrice)
      .Optional("rewards", &ReferenceLootBox::rewards)
      .Optional("resourceTimer", &ReferenceLootBox::resourceTimer)
      .Optional("maxADS", &ReferenceLootBox::maxADS)
      .Optional("instant", &ReferenceLootBox::instant);
}

void ReferenceLootBox::Derive() {
  DerivePrice(price, id + ".price", "loot_box");
  DerivePrice(adsPrice, id + ".adsPrice", "loot_box");
  // Either price may be null, which DerivePrice skips, but `rewards` is dereferenced here and so
  // must be held; the class starts it with a default record.
  DerivePrices(*rewards, id + ".rewards", "loot_box");
  DeriveRequirement(resourceTimer, id + ".resourceTimer");
}

void ReferenceTimeWarp::Describe(Fields<ReferenceTimeWarp>& fields) {
  fields.Base<Reference>()
      .Required("price", &ReferenceTimeWarp::price)
      .Required("reward", &ReferenceTimeWarp::reward)
      .Optional("description", &ReferenceTimeWarp::description);
}

void ReferenceTimeWarp::Derive() {
  DerivePrice(price, id + ".price", "time_warp");
  DerivePrice(reward, id + ".reward", "time_warp");
}

}  // namespace Qavo

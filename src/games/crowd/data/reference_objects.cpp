/*
 * Maps skins and effects to their dictionary fields, then fills in what can be worked out from
 * them. Ids of the nested price and requirement are built from the object's own id, so Derive has
 * to run after the fields are read.
 */
#include "games/crowd/data/reference_objects.h"

#include "core/references/dictionary_form.h"
#include "engine/render/mesh/material.h"
#include "engine/render/mesh/mesh.h"

namespace Qavo::Crowd {

void ReferenceObjectCrowd::Describe(Fields<ReferenceObjectCrowd>& fields) {
  fields.Base<ReferenceSelectableObject>()
      .Optional("requirement", &ReferenceObjectCrowd::requirement)
      .Optional("typeUnit", &ReferenceObjectCrowd::typeUnit)
      .Optional("objectGroup", &ReferenceObjectCrowd::objectGroup)
      .Optional("price", &ReferenceObjectCrowd::priceResource);
}

void ReferenceObjectCrowd::Derive() {
  if (priceResource && priceResource->amount > 0) {
    // An object with the id "hat" gets the price id "hat.price". CanBuy refuses a price without an
    // id, and a price of zero is skipped here.
    priceResource->id = id + ".price";
    DerivePrice(priceResource, priceResource->id, "skins");
  }
  // An id that was given is kept, and this line adds one only when a quest is named.
  if (requirement->id.empty() && !requirement->questId.empty()) requirement->id = id + ".requirement";
  DeriveRequirement(requirement, id + ".requirement");
}

void ReferenceObjectCrowd::Deserealize(const Json& dictionary) {
  FieldForm::Deserealize(dictionary);
  Derive();
}

void ReferenceUnitCrowd::Describe(Fields<ReferenceUnitCrowd>& fields) {
  fields.Base<ReferenceObjectCrowd>()
      .Required("mesh", &ReferenceUnitCrowd::mesh)
      .Optional("meshHQ", &ReferenceUnitCrowd::meshHQ)
      .Optional("meshNA", &ReferenceUnitCrowd::meshNA)
      .Required("material", &ReferenceUnitCrowd::material)
      .Optional("isNeutral", &ReferenceUnitCrowd::isNeutral);
}

void ReferenceEffectCrowd::Describe(Fields<ReferenceEffectCrowd>& fields) {
  fields.Base<ReferenceObjectCrowd>().Optional("effectId", &ReferenceEffectCrowd::effectId);
}

void ReferenceEffectCrowd::Derive() {
  ReferenceObjectCrowd::Derive();
  // An icon given in the fields wins over the path built from the id.
  if (icon.empty()) icon = "UI/Icons/Effects/" + id;
}

}  // namespace Qavo::Crowd

/*
 * Tells the dictionary form which keys belong to which members of the player, gallery, unit and
 * tower records. Each Describe names its base first and then adds its own fields as required or
 * optional.
 */
#include "games/hero/data/references.h"

#include "core/references/dictionary_form.h"
#include "games/hero/data/float_keys.h"

namespace Qavo::Hero {

namespace {

using P = ReferencePlayerHero;
// Pairs each key with a pointer to the float that it fills. A new number in ReferencePlayerHero
// needs a row here, or it keeps its initial 0.
constexpr FloatKey<P> kPlayerKeys[] = {{"jumpDelay", &P::jumpDelay},
                                       {"jumpForce", &P::jumpForce},
                                       {"maximumJumpForce", &P::maximumJumpForce},
                                       {"jumpSpeed", &P::jumpSpeed},
                                       {"jumpFlightDuration", &P::jumpFlightDuration},
                                       {"jumpMovementDuration", &P::jumpMovementDuration},
                                       {"gravityScale", &P::gravityScale},
                                       {"linearDrag", &P::linearDrag},
                                       {"maximumSpeed", &P::maximumSpeed},
                                       {"finalScaleCoefficent", &P::finalScaleCoefficent},
                                       {"finalPositionCoefficent", &P::finalPositionCoefficent},
                                       {"powerBarRestoringSpeed", &P::powerBarRestoringSpeed},
                                       {"powerCostPerOneMove", &P::powerCostPerOneMove}};

}  // namespace

void ReferencePlayerHero::Describe(Fields<ReferencePlayerHero>& fields) {
  fields.Base<Reference>();
  // The whole table is required, whereas the weapons list their own numbers as optional.
  for (const auto& [key, member] : kPlayerKeys) fields.Required(key, member);
}

void ReferenceGalleryItem::Describe(Fields<ReferenceGalleryItem>& fields) {
  fields.Base<Reference>()
      .Optional("requirement", &ReferenceGalleryItem::requirement)
      .Optional("galleryId", &ReferenceGalleryItem::galleryId)
      .Optional("isDefault", &ReferenceGalleryItem::isDefault);
}

void ReferenceUnitHero::Describe(Fields<ReferenceUnitHero>& fields) {
  // The base is the gallery item, not Reference, so a unit also has requirement, galleryId and
  // isDefault.
  fields.Base<ReferenceGalleryItem>()
      .Required("unitSprite", &ReferenceUnitHero::unitSprite)
      .Required("unitDeadSplashSprite", &ReferenceUnitHero::unitDeadSplashSprite)
      .Required("unitDeadFlySprite", &ReferenceUnitHero::unitDeadFlySprite)
      .Optional("typeUnit", &ReferenceUnitHero::typeUnit);
}

void ReferenceTowerGradeHero::Describe(Fields<ReferenceTowerGradeHero>& fields) {
  // The price pointer starts out null, unlike a tower's grades. Derive works on it with the
  // grade's id plus ".price".
  fields.Base<Reference>().Required("price", &ReferenceTowerGradeHero::price);
}

void ReferenceTowerHero::Describe(Fields<ReferenceTowerHero>& fields) {
  // Derive calls through grades without a null check. The pointer must keep holding a collection,
  // even an empty one.
  fields.Base<Reference>().Required("grades", &ReferenceTowerHero::grades);
}

}  // namespace Qavo::Hero

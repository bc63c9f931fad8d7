#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/price_kinds.h"
#include "core/references/reference_collection.h"
#include "core/references/references_container.h"
#include "core/references/requirement.h"
#include "engine/render/sprite.h"

namespace Qavo::Hero {

// How the hero moves. Times are seconds, speeds world units a second.
class ReferencePlayerHero : public FieldForm<ReferencePlayerHero, Reference> {
 public:
  static void Describe(Fields<ReferencePlayerHero>& fields);

  float jumpDelay = 0;  // one squash and stretch
  float jumpForce = 0;  // upward speed that a hop adds
  float maximumJumpForce = 0;
  float jumpSpeed = 0;             // of a dash
  float jumpFlightDuration = 0;    // without gravity
  float jumpMovementDuration = 0;  // moving forward
  float gravityScale = 0;
  float linearDrag = 0;
  float maximumSpeed = 0;
  float finalScaleCoefficent = 0;  // height at the bottom of the squash
  float finalPositionCoefficent = 0;
  float powerBarRestoringSpeed = 0;  // of 100, a second
  float powerCostPerOneMove = 0;
};

// An entry of a gallery, of which the player uses one at a time.
class ReferenceGalleryItem : public FieldForm<ReferenceGalleryItem, Reference> {
 public:
  static void Describe(Fields<ReferenceGalleryItem>& fields);

  void Derive() override { DeriveRequirement(requirement, id + ".requirement"); }

  Shared<RequirementQuestComplete> requirement;
  int galleryId = 0;
  bool isDefault = false;
};

// A skin. Its gallery id indexes the hero's trails and head effects.
class ReferenceUnitHero : public FieldForm<ReferenceUnitHero, ReferenceGalleryItem> {
 public:
  static void Describe(Fields<ReferenceUnitHero>& fields);

  Shared<Sprite> unitSprite, unitDeadSplashSprite, unitDeadFlySprite;
  std::string typeUnit;  // text key
};

// A look of the play scene, which knows it by its order.
class ReferenceSeason : public ReferenceGalleryItem {};

class ReferenceTowerGradeHero : public FieldForm<ReferenceTowerGradeHero, Reference> {
 public:
  static void Describe(Fields<ReferenceTowerGradeHero>& fields);

  void Derive() override { DerivePrice(price, id + ".price", "towers"); }

  Shared<ReferencePriceResource> price;
  static constexpr std::tuple kNested{Nested(&ReferenceTowerGradeHero::price)};
};

class ReferenceTowerGradesHero : public EditableCollectionOf<ReferenceTowerGradeHero> {};

class ReferenceTowerHero : public FieldForm<ReferenceTowerHero, Reference> {
 public:
  static void Describe(Fields<ReferenceTowerHero>& fields);

  void Derive() override { grades->Derive(); }

  // Grade i is built on the way from level i to level i + 1.
  Shared<ReferenceTowerGradesHero> grades = std::make_shared<ReferenceTowerGradesHero>();
  static constexpr std::tuple kNested{NestedInPlace(&ReferenceTowerHero::grades)};
};

class ReferencePlayersHero : public EditableCollectionOf<ReferencePlayerHero, ReferenceType::Players> {};
class ReferenceUnitsHero : public EditableCollectionOf<ReferenceUnitHero, ReferenceType::Units> {};
class ReferenceSeasons : public EditableCollectionOf<ReferenceSeason, ReferenceType::Seasons> {};
class ReferenceTowersHero : public EditableCollectionOf<ReferenceTowerHero, ReferenceType::Towers> {};

class ReferencesContainerHero : public ReferencesContainerBase {};

}  // namespace Qavo::Hero

/*
 * Weapon design records: one common record with settings, duration and kind, and a subclass for
 * each playable kind. ReferenceWeaponOf joins the two sides: a subclass gives its kind as a
 * template argument and its numbers through a static Keys(), and the template builds both Describe
 * and WeaponType from them. A new kind therefore needs only a Keys() list and the float members
 * that it points to.
 */
#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/reference_collection.h"
#include "core/settings/settings.h"
#include "games/hero/data/float_keys.h"
#include "games/hero/data/weapon_hero_type.h"

namespace Qavo::Hero {

// The weapons as design records, for tools. Play takes its numbers from GameData.
class ReferenceWeaponHero : public FieldForm<ReferenceWeaponHero, Reference> {
 public:
  static void Describe(Fields<ReferenceWeaponHero>& fields);

  // The base answers with the stored field, None until something sets it. The kinds below override
  // this with a constant.
  virtual WeaponHeroType WeaponType() const { return weaponType; }

  // Each record starts with a Settings object of its own, so kNested has one to work on in place.
  Shared<Settings> settings = std::make_shared<Settings>();
  float duration = 100;
  WeaponHeroType weaponType = WeaponHeroType::None;
  // The kind stored is the one that the record is.
  static constexpr auto kAnswered =
      AnsweredBy(&ReferenceWeaponHero::weaponType, &ReferenceWeaponHero::WeaponType);
  static constexpr std::tuple kNested{NestedInPlace(&ReferenceWeaponHero::settings)};
};

// A weapon of a fixed kind, whose own numbers are listed by `Self::Keys()`.
template <class Self, WeaponHeroType kKind>
class ReferenceWeaponOf : public FieldForm<Self, ReferenceWeaponHero> {
 public:
  static void Describe(Fields<Self>& fields) {
    // The common fields come first, then the kind's own.
    fields.template Base<ReferenceWeaponHero>();
    // Keys() returns a temporary vector, which the loop keeps alive until it ends. An empty list
    // adds nothing.
    for (const auto& [key, member] : Self::Keys()) fields.Optional(key, member);
  }

  // Ignores the stored weaponType: a bow record answers Bow even while that field still holds
  // None.
  WeaponHeroType WeaponType() const override { return kKind; }

 protected:
  using Weapon = Self;
  using KeyList = std::vector<FloatKey<Self>>;
};

class ReferenceWeaponShieldHero
    : public ReferenceWeaponOf<ReferenceWeaponShieldHero, WeaponHeroType::Shield> {
 public:
  // A shield has no numbers beyond the common ones, but Describe calls Keys() on each kind, so the
  // empty list is needed.
  static KeyList Keys() { return {}; }
};

class ReferenceWeaponBowHero : public ReferenceWeaponOf<ReferenceWeaponBowHero, WeaponHeroType::Bow> {
 public:
  // A float left out of this list is never described and stays at its initial 0. The same holds
  // for the other kinds.
  static KeyList Keys() {
    return {{"arrowSpeed", &Weapon::arrowSpeed},
            {"arrowLaunchTapRate", &Weapon::arrowLaunchTapRate},
            {"arrowPenetrationRate", &Weapon::arrowPenetrationRate}};
  }

  float arrowSpeed = 0, arrowLaunchTapRate = 0, arrowPenetrationRate = 0;
};

class ReferenceWeaponSwordHero : public ReferenceWeaponOf<ReferenceWeaponSwordHero, WeaponHeroType::Sword> {
 public:
  static KeyList Keys() {
    return {{"swordRotationDuration", &Weapon::swordRotationDuration},
            {"swordRotationSpeed", &Weapon::swordRotationSpeed}};
  }

  float swordRotationDuration = 0, swordRotationSpeed = 0;
};

class ReferenceWeaponAxeHero : public ReferenceWeaponOf<ReferenceWeaponAxeHero, WeaponHeroType::Axe> {
 public:
  static KeyList Keys() {
    return {{"axeSpeed", &Weapon::axeSpeed},
            {"axeLaunchTapRate", &Weapon::axeLaunchTapRate},
            {"axePenetrationRate", &Weapon::axePenetrationRate},
            {"axeRotationSpeed", &Weapon::axeRotationSpeed}};
  }

  float axeSpeed = 0, axeLaunchTapRate = 0, axePenetrationRate = 0, axeRotationSpeed = 0;
};

class ReferenceWeaponBombHero : public ReferenceWeaponOf<ReferenceWeaponBombHero, WeaponHeroType::Bomb> {
 public:
  static KeyList Keys() {
    // The key repeats the member's spelling; data that uses another spelling would not match it.
    return {{"bombEquipentDelay", &Weapon::bombEquipentDelay},
            {"bombExplosionDelay", &Weapon::bombExplosionDelay},
            {"bombExplosionRadius", &Weapon::bombExplosionRadius}};
  }

  float bombEquipentDelay = 0, bombExplosionDelay = 0, bombExplosionRadius = 0;
};

// Its dictionary form only updates the weapons that it has.
class ReferenceWeaponsHero : public ReferenceCollectionOf<ReferenceWeaponHero, ReferenceType::Weapons> {};

}  // namespace Qavo::Hero

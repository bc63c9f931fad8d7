#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/grades.h"
#include "core/references/price_kinds.h"
#include "core/settings/settings.h"
#include "engine/base/enum.h"

namespace Qavo {

NAMED_ENUM(BonusPlace, None = 0, Shop = 1, Boosts = 2);
NAMED_ENUM(BonusClass, None = 0, Speed = 1, Radius = 2, X2 = 3, Plus10 = 4, Magnet = 5);

class ReferenceBonus : public Reference {};

// One level of a permanent bonus: what it costs and the values it grants.
class ReferenceBonusGrade : public ReferenceGrade {
 public:
  static constexpr const char* kNoDescription = "description";
  static void Describe(Fields<ReferenceBonusGrade>& fields);

  // Translated, with the level as {0}.
  std::string Name() const override;
  // Translated, with the first setting's percentage as {0}.
  std::string Description() const;
  void Derive() override;
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  Shared<Settings> settings = std::make_shared<Settings>();
  std::string description = kNoDescription;
  Shared<ReferencePriceResource> price;  // grade 0 is owned from the start and needs none
  static constexpr std::tuple kNested{NestedInPlace(&ReferenceBonusGrade::price),
                                      NestedInPlace(&ReferenceBonusGrade::settings)};
};

class ReferenceBonusGrades : public GradesOf<ReferenceBonusGrade> {};

class ReferencePermanentBonus : public FieldForm<ReferencePermanentBonus, ReferenceBonus> {
 public:
  static void Describe(Fields<ReferencePermanentBonus>& fields);
  void Derive() override;
  void Deserealize(const Json& dictionary) override;

  BonusPlace place = BonusPlace::Shop;
  Shared<ReferenceBonusGrades> grades = std::make_shared<ReferenceBonusGrades>();
  static constexpr std::tuple kNested{NestedInPlace(&ReferencePermanentBonus::grades)};

 private:
  void ShareTextsWithGrades();
};

class ReferencePermanentBonuses
    : public EditableCollectionOf<ReferencePermanentBonus, ReferenceType::PermatentBonuses> {};

class ReferenceTimeBonus : public ReferenceBonus {
 public:
  static void Describe(Fields<ReferenceTimeBonus>& fields);
  void Derive() override;

  Shared<ReferencePriceResource> price;  // either price may be missing
  Shared<ReferencePriceAds> adsPrice;
  // What applies while active. `Duration` is in seconds: its current per purchase, its maximum the cap.
  Shared<Settings> settings = std::make_shared<Settings>();
};

class ReferenceTimeBonusClass : public ReferenceTimeBonus {
 public:
  static void Describe(Fields<ReferenceTimeBonusClass>& fields);

  BonusClass bonusClass = BonusClass::None;
};

class ReferenceTimeBonuses : public ReferenceCollectionOf<ReferenceTimeBonus, ReferenceType::TimeBonuses> {};

}  // namespace Qavo

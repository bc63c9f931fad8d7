#pragma once

#include "core/data/data_collection.h"
#include "core/references/dictionary_form.h"
#include "games/hero/data/references.h"

namespace Qavo::Hero {

class DataTowerHero : public FieldForm<DataTowerHero, DataOf<ReferenceTowerHero>> {
 public:
  static void Describe(Fields<DataTowerHero>& fields);
  int64_t GradeCount() const;
  // The one to build next; the last one once the tower is complete. Null without grades.
  ReferenceTowerGradeHero* CurrentGrade() const;
  bool Max() const { return level >= GradeCount(); }

  // Reached, and within the player's means.
  bool Available(const ReferenceTowerGradeHero& grade, IPayer* payer) const;
  bool Upgraded(const ReferenceTowerGradeHero& grade) const;

  // Pays for the current grade and builds it.
  bool Upgrade(IPayer* payer);
  void SetLevel(int64_t newLevel);

  bool Reward(const IPrice* price, IPayer* payer, int64_t count) override;

  int64_t level = 0;  // grades built
  static constexpr std::tuple kCounts{&DataTowerHero::level};
};

class DataTowersHero : public DataCollectionOf<DataTowerHero, ReferenceType::Towers> {};

}  // namespace Qavo::Hero

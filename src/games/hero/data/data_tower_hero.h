#pragma once

#include "core/data/data_collection.h"
#include "games/hero/data/references.h"

namespace Qavo::Hero {

class DataTowerHero : public DataOf<ReferenceTowerHero> {
 public:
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
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  int64_t level = 0;  // grades built
};

class DataTowersHero : public DataCollectionOf<DataTowerHero, ReferenceType::Towers> {};

}  // namespace Qavo::Hero

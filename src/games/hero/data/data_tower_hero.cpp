/*
 * Tracks how many grades of a tower are built: Upgrade pays for the next one, Reward adds levels
 * without paying, and both go through SetLevel, which announces the change.
 */
#include "games/hero/data/data_tower_hero.h"

#include "core/formats/number_format.h"
#include "engine/content/fields.h"

namespace Qavo::Hero {

int64_t DataTowerHero::GradeCount() const { return Reference() ? std::ssize(Reference()->grades->items) : 0; }

ReferenceTowerGradeHero* DataTowerHero::CurrentGrade() const {
  if (GradeCount() == 0) return nullptr;
  // The count of built grades is also the index of the next: with 3 grades, level 1 gives index 1,
  // and a finished tower at level 3 is clamped to index 2.
  return Reference()->grades->items[std::clamp<int64_t>(level, 0, GradeCount() - 1)].get();
}

bool DataTowerHero::Available(const ReferenceTowerGradeHero& grade, IPayer* payer) const {
  return CurrentGrade() && grade.order <= CurrentGrade()->order && grade.price->Check(payer);
}

bool DataTowerHero::Upgraded(const ReferenceTowerGradeHero& grade) const {
  return CurrentGrade() && grade.order < CurrentGrade()->order;
}

bool DataTowerHero::Upgrade(IPayer* payer) {
  // Max must be asked first: without grades, level 0 already counts as complete, so the null
  // CurrentGrade is not reached.
  if (Max() || !CurrentGrade()->price->Pay(payer)) return false;
  SetLevel(level + 1);
  return true;
}

void DataTowerHero::SetLevel(int64_t newLevel) {
  level = newLevel;
  Send();
}

bool DataTowerHero::Reward(const IPrice* price, IPayer* payer, int64_t) {
  SetLevel(SaturatedSum(level, TruncateToLong(price->GetAmount(payer))));
  return true;
}

void DataTowerHero::Describe(Fields<DataTowerHero>& fields) {
  fields.Optional("level", &DataTowerHero::level);
}

}  // namespace Qavo::Hero

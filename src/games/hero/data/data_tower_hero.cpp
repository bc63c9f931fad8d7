#include "games/hero/data/data_tower_hero.h"

#include <limits>

#include "core/extract.h"
#include "core/number_format.h"

namespace Qavo::Hero {

int64_t DataTowerHero::GradeCount() const { return Reference() ? std::ssize(Reference()->grades->items) : 0; }

ReferenceTowerGradeHero* DataTowerHero::CurrentGrade() const {
  if (GradeCount() == 0) return nullptr;
  return Reference()->grades->items[std::clamp<int64_t>(level, 0, GradeCount() - 1)].get();
}

bool DataTowerHero::Available(const ReferenceTowerGradeHero& grade, IPayer* payer) const {
  return CurrentGrade() && grade.order <= CurrentGrade()->order && grade.price->Check(payer);
}

bool DataTowerHero::Upgraded(const ReferenceTowerGradeHero& grade) const {
  return CurrentGrade() && grade.order < CurrentGrade()->order;
}

bool DataTowerHero::Upgrade(IPayer* payer) {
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

Json DataTowerHero::Serialize() const {
  Json dictionary = Data::Serialize();
  dictionary.Set("level", level);
  return dictionary;
}

void DataTowerHero::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  level = ExtractWithin<int64_t>(dictionary, "level", 0, std::numeric_limits<int64_t>::max());
}

}  // namespace Qavo::Hero

/*
 * Turns a grade's level into its price and setting values. Each public function passes a formula
 * to Make, which calls it for the owned level and those ahead, and MakeGrade builds the grade from
 * the resulting Terms. Nothing is kept between calls, so lists can be generated again at will and
 * a level comes out the same each time.
 */
#include "games/farm/data/generated_grades.h"

#include <limits>

#include "core/formats/text_format.h"
#include "games/farm/data/player.h"
#include "games/farm/data/reference_bonuses.h"

namespace Qavo::Farm::GeneratedGrades {
namespace {

using enum SettingName;

struct Terms {
  double price;
  std::vector<std::pair<SettingName, double>> values;
};

double Power(double base, int64_t exponent) { return std::pow(base, static_cast<double>(exponent)); }

Shared<ReferenceBonusGrade> MakeGrade(std::string_view bonusId, std::string_view currency, int64_t level,
                                      const Terms& terms) {
  auto grade = std::make_shared<ReferenceBonusGrade>();
  grade->id = Format("{0}.grade.{1}", bonusId, level);
  grade->authoredLevel = grade->level = level;
  grade->description.clear();
  grade->price = std::make_shared<ReferencePriceResource>();
  grade->price->resourceId = currency;
  // Level 0 is free whatever the formula says, so the formulas need no sensible price for it.
  grade->price->amount = level == 0 ? 0 : terms.price;
  for (const auto& [name, value] : terms.values) {
    // The powers outgrow a float at high levels: 2 to the 200th is cut to the largest float, as is
    // an infinite result of pow. The price stays a double and is not cut here.
    const auto number = static_cast<float>(std::min<double>(value, std::numeric_limits<float>::max()));
    grade->settings->Set(name, Clamper(number, number, number));
  }
  grade->Derive();
  return grade;
}

template <class Formula>
List Make(std::string_view bonusId, std::string_view currency, int64_t first, int ahead, Formula formula) {
  // A damaged file can hold any grade.
  first = std::clamp<int64_t>(first, 0, std::numeric_limits<int>::max());
  List grades;
  // Both ends are included: first 4 and ahead 2 give levels 4, 5 and 6. The clamp above keeps this
  // sum and the formulas' exponents far from overflowing.
  for (int64_t level = first; level <= first + ahead; ++level)
    grades.push_back(MakeGrade(bonusId, currency, level, formula(level)));
  return grades;
}

// The seed-profit ladder has a step for each power of ten, but every fifth step sells nothing.
int64_t StepOf(int64_t level) { return level < 2 ? level - 1 : level - 1 + (level - 2) / 4; }

Terms SeedsProfitsTerms(int64_t level) {
  constexpr double kRunningProduct[] = {3, 12, 24, 120}, kFactor[] = {3, 4, 2, 5};
  if (level == 0) return {0, {{Earning, 0}, {Count, 0}}};
  if (level == 1) return {10, {{Earning, 2}, {Count, 3}}};
  // From level 2 on, StepOf never gives a multiple of five, so inRound stays within 0 to 3. Level
  // 5 is step 4: price 10^7, Earning 3 * 120 - 1 = 359. Level 6 is step 6: price 10^9, Earning 3 *
  // 120 * 3 - 1 = 1079. Earning plus one has thus grown from 360 to 1080, the threefold that Count
  // shows.
  const int64_t step = StepOf(level), inRound = step % 5 - 1;
  return {Power(10, step + 3),
          {{Earning, 3 * Power(120, step / 5) * kRunningProduct[inRound] - 1}, {Count, kFactor[inRound]}}};
}

}  // namespace

List Profits(int64_t owned, int ahead) {
  return Make(kProfitsBonus, kGold, owned, ahead, [](int64_t level) {
    return Terms{5e4 * Power(10, 6 * level), {{Earning, Power(2, level) - 1}}};
  });
}

List Seeds() {
  // The range is fixed at levels 0 to 3 because the two tables have four entries; a wider one
  // would read past them.
  return Make(kSeedsBonus, kGold, 0, 3, [](int64_t level) {
    constexpr double kWeight[] = {2, 3, 5, 7}, kCount[] = {0, 1, 2, 2};
    return Terms{5e13 * Power(10, 6 * level), {{Weight, kWeight[level]}, {Count, kCount[level]}}};
  });
}

List SlotProfits(int slot, double startValue, int64_t owned, int ahead) {
  return Make(SlotProfitsId(slot), kGold, owned, ahead, [startValue](int64_t level) {
    // Level 1 costs the start value itself, level 2 already 10^10 times as much, and each later
    // level 1000 times the one before.
    return Terms{level == 1 ? startValue : startValue * Power(10, 3 * level + 4),
                 {{Earning, Power(3, level) - 1}, {Count, 3}}};
  });
}

List SeedsPercent(int64_t owned, int ahead) {
  return Make(kSeedsPercentBonus, kSeeds, owned, ahead, [](int64_t level) {
    // The power only fits from level 2 on, where it gives 1000; level 3 costs 10^8. Level 1 has
    // its own price of 100.
    return Terms{level == 1 ? 100 : 1000 * Power(10, 5 * level - 10),
                 {{Weight, Power(2, level)}, {Count, std::min<int64_t>(level, 2)}}};
  });
}

List SeedsProfits(int64_t owned, int ahead) {
  List grades = Make(kSeedsProfitsBonus, kSeeds, owned, ahead, SeedsProfitsTerms);
  // Here `ahead` counts steps, not levels. With level 4 owned and 3 ahead, Make gives levels 4 to
  // 7 on steps 3, 4, 6 and 7; the last step is 3 + 3 = 6, so level 7 is dropped.
  const int64_t lastStep = StepOf(grades.front()->level) + ahead;
  std::erase_if(grades, [lastStep](const auto& grade) { return StepOf(grade->level) > lastStep; });
  return grades;
}

List Permanent(int64_t owned) {
  return Make(kPermanentBonus, kGems, owned, 1, [](int64_t level) {
    // Mass repeats the previous level's Earning plus one: level 2 has Earning 5 and Mass 3, level
    // 3 has Earning 8 and Mass 6.
    return Terms{550,
                 {{Earning, level == 0 ? 0 : 3 * level - 1},
                  {Count, level == 0 ? 1 : 3},
                  {Mass, level == 1 ? 1 : 3 * level - 3}}};
  });
}

}  // namespace Qavo::Farm::GeneratedGrades

#pragma once

#include "core/references/bonuses.h"

// The formulas behind the endless bonuses. Each gives the grades from the owned one up to `ahead` beyond it;
// a grade's price and values depend on its level alone. Count and Mass are only shown in the shop.
namespace Qavo::Farm::GeneratedGrades {

using List = std::vector<Shared<ReferenceBonusGrade>>;

List Profits(int64_t owned, int ahead);
List Seeds();  // always the same four
List SlotProfits(int slot, double startValue, int64_t owned, int ahead);
List SeedsPercent(int64_t owned, int ahead);
List SeedsProfits(int64_t owned, int ahead);
List Permanent(int64_t owned);

}  // namespace Qavo::Farm::GeneratedGrades

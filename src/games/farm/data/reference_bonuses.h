#pragma once

#include "core/references/bonuses.h"

namespace Qavo::Farm {

inline constexpr std::string_view kProfitsBonus = "pBonus.profits";
inline constexpr std::string_view kSeedsBonus = "pBonus.seeds";
inline constexpr std::string_view kSeedsPercentBonus = "pBonus.seeds.percent";
inline constexpr std::string_view kSeedsProfitsBonus = "pBonus.seeds.profits";
inline constexpr std::string_view kPermanentBonus = "pBonus.profits.permanent";
inline constexpr std::string_view kAccelerationBonus = "pBonus.acceleration";
inline std::string SlotProfitsId(int group) { return "pBonus.slot.profits." + std::to_string(group); }

class ReferenceBonusFarm : public ReferencePermanentBonus {
 public:
  static void Describe(Fields<ReferenceBonusFarm>& fields);
  bool SlotAttachment() const { return slotGroup >= 0; }

  bool dynamic = false;  // its grades are generated ahead of the owned one, so it never runs out
  int slotGroup = -1;    // on sale only while that slot is planted; -1 for the whole farm
};

class ReferenceBonusesFarm
    : public EditableCollectionOf<ReferenceBonusFarm, ReferenceType::PermatentBonuses> {
 public:
  static void Describe(Fields<ReferenceBonusesFarm>& fields);

  double seedsIncomeCoefficient = 0.0001f;    // seeds for one gold of the season; single precision on purpose
  int shopItemsCount = 10;                    // grades generated ahead, and rows on a shop tab
  std::vector<double> slotProfitsStartValue;  // by slot: the price of its first profit grade
};

}  // namespace Qavo::Farm

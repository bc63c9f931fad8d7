#pragma once

#include "core/references/price_kinds.h"
#include "core/references/reference.h"

namespace Qavo {

// A place on a game's board. The merge board needs only its id; the rest describes a garden bed.
class ReferenceSlotFarm : public Reference {
 public:
  static void Describe(Fields<ReferenceSlotFarm>& fields);

  void Derive() override;
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  Vec2 position{0};
  int group = 0;
  std::string automationBonusID;  // "pBonus.automation.<group>" unless authored
  std::string profitsBonusID;
  std::string prices20BonusID;
  double incomeInterval = 0;  // seconds
  double incomeValue = 0;
  Shared<ReferencePriceResource> startPrice;
  Shared<ReferencePriceGeometryProgression> price;  // in gold; it grows with this slot's own record
};

// A slot that is only a name.
class ReferenceSlot : public Reference {};

}  // namespace Qavo

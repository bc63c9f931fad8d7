#include "games/farm/data/reference_slots.h"

#include "core/references/dictionary_form.h"
#include "engine/content/fields.h"
#include "games/farm/data/player.h"

namespace Qavo::Farm {

void ReferenceSlotFarm::Describe(Fields<ReferenceSlotFarm>& fields) {
  fields.Base<Reference>()
      .Required("position", &ReferenceSlotFarm::position)
      .Required("group", &ReferenceSlotFarm::group)
      .Required("profitsBonusID", &ReferenceSlotFarm::profitsBonusID)
      .Optional("prices20BonusID", &ReferenceSlotFarm::prices20BonusID)
      .Required("incomeInterval", &ReferenceSlotFarm::incomeInterval)
      .Required("incomeValue", &ReferenceSlotFarm::incomeValue)
      .Required("startPrice", &ReferenceSlotFarm::startPrice)
      .Required("price", &ReferenceSlotFarm::price);
}

void ReferenceSlotFarm::Derive() {
  automationBonusID = Format("pBonus.automation.{0}", group);
  if (startPrice && startPrice->resourceId.empty()) startPrice->resourceId = kGold;
  DerivePrice(startPrice, id + ".startPrice", "buy_plants");
  if (!price) return;
  price->id = id + ".price";
  price->category = "buy_plants";
  price->resourceId = kGold;
  price->dependenceReferenceType = ReferenceType::Slots;
  price->dependenceReferenceId = id;
}

Json ReferenceSlotFarm::Serialize() const {
  Json dictionary = Reference::Serialize();
  dictionary.Set("price", SerializeNested(price));
  return dictionary;
}

void ReferenceSlotFarm::Deserealize(const Json& dictionary) {
  Reference::Deserealize(dictionary);
  ReadNested(price, dictionary, "price");
  Derive();
}

void ReferenceSlotsFarm::Describe(Fields<ReferenceSlotsFarm>& fields) {
  fields.Base<ReferenceCollectionOf>()
      .Optional("maxSlots", &ReferenceSlotsFarm::maxSlots)
      .Required("offLineEarningAdsPrice", &ReferenceSlotsFarm::offLineEarningAdsPrice);
}

}  // namespace Qavo::Farm

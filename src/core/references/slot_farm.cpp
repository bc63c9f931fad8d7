/*
 * Completes a garden bed's record from its `id` and `group`, and converts it to and from the
 * dictionary form. `Derive` fills in what design data leaves out and ties the price to this slot.
 * `Deserealize` ends with the same step, because a price it has just read needs those ties again.
 */
#include "core/references/slot_farm.h"

#include "core/references/dictionary_form.h"

namespace Qavo {
namespace {

constexpr std::string_view kCategory = "buy_plants";

}  // namespace

void ReferenceSlotFarm::Describe(Fields<ReferenceSlotFarm>& fields) {
  fields.Base<Reference>()
      .Optional("position", &ReferenceSlotFarm::position)
      .Optional("group", &ReferenceSlotFarm::group)
      .Optional("automationBonusID", &ReferenceSlotFarm::automationBonusID)
      .Optional("profitsBonusID", &ReferenceSlotFarm::profitsBonusID)
      .Optional("prices20BonusID", &ReferenceSlotFarm::prices20BonusID)
      .Optional("incomeInterval", &ReferenceSlotFarm::incomeInterval)
      .Optional("incomeValue", &ReferenceSlotFarm::incomeValue)
      .Optional("startPrice", &ReferenceSlotFarm::startPrice)
      .Optional("price", &ReferenceSlotFarm::price);
}

void ReferenceSlotFarm::Derive() {
  // Only an empty id is filled, so an authored one stays; group 3 gives "pBonus.automation.3".
  if (automationBonusID.empty()) automationBonusID = fmt::format("pBonus.automation.{}", group);
  // Stands before the early return, so a slot without `price` still gets its start price derived.
  DerivePrice(startPrice, id + ".startPrice", kCategory);
  if (!price) return;
  // These values replace whatever was authored. The dependence on this slot's `id` makes the price
  // follow the slot's own record.
  price->id = id + ".price";
  price->category = kCategory;
  price->resourceId = "resources.gold";
  price->dependenceReferenceType = ReferenceType::Slots;
  price->dependenceReferenceId = id;
}

// Written by hand: of the slot's own fields its dictionary form holds the price alone, and reading it derives
// the automation bonus afresh.
Json ReferenceSlotFarm::Serialize() const {
  Json dictionary = Reference::Serialize();
  dictionary.Set("price", SerializeNested(price));
  return dictionary;
}

void ReferenceSlotFarm::Deserealize(const Json& dictionary) {
  Reference::Deserealize(dictionary);
  price = FromDictionary<ReferencePriceGeometryProgression>(ExtractDictionary(dictionary, "price"));
  // `Derive` fills this only when it is empty, so without the clearing an earlier value would
  // survive.
  automationBonusID.clear();
  // The qualified call runs this class's version even if a subclass overrides `Derive`.
  ReferenceSlotFarm::Derive();
}

}  // namespace Qavo

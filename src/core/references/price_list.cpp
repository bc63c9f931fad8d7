/*
 * Makes prices and rewards from their dictionary form by the "priceType" text, and pays a whole
 * list in order.
 */
#include "core/references/price_list.h"

#include <algorithm>

#include "core/files/extract.h"
#include "core/references/price_kinds.h"
#include "core/references/rewards.h"
#include "engine/base/log.h"

namespace Qavo {

// Built at first use, so `RegisterKind` can run at any time, even before the first item is read.
// Registering a text that is already there replaces that kind.
std::map<std::string, std::function<Shared<ReferencePrice>(const Json&)>>& ReferencePrices::Kinds() {
  static auto kinds =
      KindsByName<ReferencePrice, ReferencePriceResource, ReferencePriceAds, ReferenceRewardResource,
                  ReferenceRewardUniversal>(&ReferencePrice::PriceType);
  return kinds;
}

// An empty list counts as paid.
bool ReferencePrices::Pay(IPayer* payer) const {
  return std::all_of(items.begin(), items.end(), [payer](const auto& price) { return price->Pay(payer); });
}

Shared<ReferenceBase> ReferencePrices::CreateItem(const Json& dictionary) const {
  const auto priceType = Extract<std::string>(dictionary, "priceType");
  if (const auto kind = Kinds().find(priceType); kind != Kinds().end()) return kind->second(dictionary);
  Log::Error("Try create price '{0}'! Result: {1}", priceType, "");
  return nullptr;
}

}  // namespace Qavo

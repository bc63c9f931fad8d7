#pragma once

#include "core/references/price.h"
#include "core/references/reference_collection.h"

namespace Qavo {

// Prices and rewards of mixed kinds.
class ReferencePrices : public EditableCollectionOf<ReferencePrice> {
 public:
  // Lets the dictionary form make a game's own kind, found by the text that its `PriceType` answers.
  template <class Kind>
  static void RegisterKind() {
    Kinds()[Kind().PriceType()] = &FromDictionary<Kind>;
  }

  // Pays in order and stops at the first refusal. What was paid before it stays paid.
  bool Pay(IPayer* payer) const;
  Shared<ReferenceBase> CreateItem(const Json& dictionary) const override;

 private:
  static std::map<std::string, std::function<Shared<ReferencePrice>(const Json&)>>& Kinds();
};

}  // namespace Qavo

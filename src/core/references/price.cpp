/*
 * Works out what a price costs, shows and takes from a payer. Pay runs Check, sends the currency
 * event and then has Do pass the charge to the payer's record of the resource. The design record
 * and the discount bonus are looked up on first use and kept, while DerivePrice and Derive prepare
 * a loaded price and note the ids it names.
 */
#include "core/references/price.h"

#include "core/data/data_bonuses.h"
#include "core/data/payer.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/interfaces/analitycs.h"
#include "core/references/dictionary_form.h"
#include "core/references/lookup.h"
#include "core/references/named_records.h"
#include "core/registry/registry.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace Qavo {

namespace {

const char* CurrencyEvent(std::string_view resourceId) {
  if (resourceId == "resources.gold") return "soft_currency";
  if (resourceId == "resources.gems") return "hard_currency";
  if (resourceId == "resources.premium") return "upgrade_point_currency";
  return nullptr;
}

}  // namespace

void ReferencePrice::Describe(Fields<ReferencePrice>& fields) {
  fields.Base<ReferenceIcon>()
      .Optional("resourceType", &ReferencePrice::resourceType)
      .Optional("resourceId", &ReferencePrice::resourceId)
      .Optional("amount", &ReferencePrice::amount)
      .Optional("textLeft", &ReferencePrice::textLeft)
      .Optional("textRight", &ReferencePrice::textRight)
      .Optional("color", &ReferencePrice::color)
      .Optional("category", &ReferencePrice::category)
      .Optional("discountId", &ReferencePrice::discountId);
}

std::string ReferencePrice::TextRight() const { return Translate(textRight); }

std::string ReferencePrice::Icon() const {
  const Reference* resource = icon.empty() ? ReferenceResource() : nullptr;
  return resource ? resource->Icon() : icon;
}

std::string ReferencePrice::GetIcon(std::string_view variant, std::string_view quality) const {
  // Here the resource's icon comes first and the price's own is the fallback; Icon() prefers the
  // price's own.
  if (const Reference* resource = ReferenceResource()) return resource->GetIcon(variant, quality);
  return icon.empty() ? icon : ReferenceIcon::GetIcon(variant, quality);
}

Reference* ReferencePrice::ReferenceResource() const {
  if (resourceId.empty()) return nullptr;
  // The kept record is looked up again once its id differs from `resourceId`, or while nothing has
  // been found.
  if (!referenceResource || referenceResource->id != resourceId) {
    referenceResource = GetRef<Reference>(resourceType, resourceId);
  }
  return referenceResource;
}

DataPermanentBonus* ReferencePrice::Discount() const {
  return CachedData(discount, ReferenceType::PermatentBonuses, discountId);
}

Data* ReferencePrice::PayerRecord(IPayer* payer) const {
  const DataCollection* collection = payer ? payer->GetDatas(resourceType) : nullptr;
  // A null payer, a missing collection and a missing record all end in the same error and null.
  if (collection && collection->Contains(resourceId)) return collection->GetItem(resourceId);
  Log::Error("Resource ID: {0} was not found!", resourceId);
  return nullptr;
}

bool ReferencePrice::Pay(IPayer* payer, const PayCallback& callback, int64_t count) {
  if (!Check(payer, count)) return false;
  Analitycs(payer);
  Do(payer, callback, count);
  return true;
}

void ReferencePrice::Do(IPayer* payer, const PayCallback&, int64_t count) {
  if (Qavo::Data* record = PayerRecord(payer)) record->Pay(this, payer, count);
}

std::string ReferencePrice::GetAmountString(IPayer* payer) const { return ToFormatNumber(GetAmount(payer)); }

double ReferencePrice::GetAmount(IPayer*, int64_t) const {
  // Without a discount id the amount is returned unrounded; with one it is rounded even when no
  // bonus is found and the factor is 1.
  if (discountId.empty()) return amount;
  const DataPermanentBonus* bonus = Discount();
  // Single precision on purpose: 15 less a tenth costs 13.
  const float factor = 1 - (bonus ? bonus->GetBonus(SettingName::Discount) : 0);
  // As a float 0.9 is about 0.89999998, so 15 gives 13.4999996 and rounds to 13; in double the
  // product would be 13.5, on the edge of rounding up.
  return Round(amount * static_cast<double>(factor), 0);
}

void ReferencePrice::Analitycs(IPayer* payer) const {
  const char* eventName = CurrencyEvent(resourceId);
  if (!eventName) return;
  if (category.empty()) {
    Log::Error("Please, set the category of price '{}'", id);
  } else if (auto* analitycs = Instance<IAnalitycs>()) {
    Json parameters = Json::Object();
    parameters.Set("category", category);
    parameters.Set("item_id", id);
    parameters.Set("value", GetAmount(payer));
    analitycs->SendEvent(eventName, parameters);
  }
}

Json ReferencePrice::Serialize() const {
  Json dictionary = ReferenceIcon::Serialize();
  WriteFields<ReferencePrice, ReferenceIcon>(*this, dictionary);
  return dictionary;
}

void ReferencePrice::Deserealize(const Json& dictionary) {
  ReferenceIcon::Deserealize(dictionary);
  ReadFields<ReferencePrice, ReferenceIcon>(*this, dictionary);
  // CachedData asks again only while its handle is empty, so the bonus of the former `discountId`
  // would stay in use without this. `referenceResource` needs no reset, as its id is compared at
  // each use.
  discount = nullptr;
}

void ReferencePrice::Derive() {
  NamedRecords::Note(resourceType, resourceId, id + ".resourceId");
  NamedRecords::Note(ReferenceType::PermatentBonuses, discountId, id + ".discountId");
}

void DerivePrice(const Shared<ReferencePrice>& price, const std::string& id, std::string_view category) {
  if (!price) return;
  // The id is set before Derive, which builds the noted places from it: "a.price" gives
  // "a.price.resourceId". An authored id or category is kept.
  if (price->id.empty()) price->id = id;
  if (price->category.empty()) price->category = category;
  price->Derive();
}

}  // namespace Qavo

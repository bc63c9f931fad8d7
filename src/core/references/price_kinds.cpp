/*
 * Works out what prices cost and whether a payer can meet them. For resource prices the test is
 * left to the payer's record of the resource, which is handed the price itself. Progression and
 * table prices first get a count from the payer through `Dependence` and turn it into an amount.
 * Ad prices test the cooldown and the ad service instead.
 */
#include "core/references/price_kinds.h"

#include <algorithm>
#include <cmath>

#include "core/data/payer.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/interfaces/ads.h"
#include "core/references/dictionary_form.h"
#include "core/references/named_records.h"
#include "core/registry/registry.h"
#include "engine/content/fields.h"

namespace Qavo {

// With 3 owned and 10 needed, a price in units reads "3/10". When the unit or its record is
// missing, only "10" is left.
std::string ReferencePriceResource::GetAmountString(IPayer* payer) const {
  if (resourceType != ReferenceType::Units) return ReferencePrice::GetAmountString(payer);
  const Reference* unit = ReferenceResource();
  const Qavo::Data* owned = unit ? unit->Data() : nullptr;
  return (owned ? ToText(owned->AmountValue()) + "/" : "") + ToText(GetAmount(payer));
}

// The count is dropped on purpose: the amount is fixed, so the record is asked about one payment.
// No record means the price cannot be paid.
bool ReferencePriceResource::Check(IPayer* payer, int64_t) const {
  const Qavo::Data* record = PayerRecord(payer);
  return record && record->CheckPay(this, payer, 1);
}

void ReferencePriceDependence::Describe(Fields<ReferencePriceDependence>& fields) {
  fields.Base<ReferencePrice>()
      .Optional("dependenceReferenceType", &ReferencePriceDependence::dependenceReferenceType)
      .Optional("dependenceReferenceId", &ReferencePriceDependence::dependenceReferenceId);
}

void ReferencePriceDependence::Derive() {
  ReferencePriceResource::Derive();
  NamedRecords::Note(dependenceReferenceType, dependenceReferenceId, id + ".dependenceReferenceId");
}

// Without a payer the count is 0, which stands for the start of a progression or table.
int64_t ReferencePriceDependence::Dependence(IPayer* payer) const {
  return payer ? payer->GetDependence(dependenceReferenceType, dependenceReferenceId) : 0;
}

void ReferencePriceGeometryProgression::Describe(Fields<ReferencePriceGeometryProgression>& fields) {
  fields.Base<ReferencePriceDependence>().Required("q", &ReferencePriceGeometryProgression::q);
}

bool ReferencePriceGeometryProgression::Check(IPayer* payer, int64_t count) const {
  const Qavo::Data* record = PayerRecord(payer);
  return record && record->CheckPay(this, payer, count);
}

// With amount 10, q 2, 3 already bought and a count of 2, the terms are 80 and 160, so the result
// is 240 when there is no discount. Any discount is already in `base`, and so lowers every term.
// The sum is rounded once, not term by term.
double ReferencePriceGeometryProgression::GetAmount(IPayer* payer, int64_t count) const {
  if (count < 1) return 0;
  const double base = ReferencePrice::GetAmount(payer, count);
  const auto bought = static_cast<double>(Dependence(payer));
  double sum = 0;
  for (int64_t i = 0; i < count; ++i) sum += base * std::pow(q, bought + static_cast<double>(i));
  return Round(sum, 0);
}

int64_t ReferencePriceGeometryProgression::GetMaximumCount(IPayer* payer) const {
  const Qavo::Data* record = PayerRecord(payer);
  return record ? record->GetMaximumCount(this, payer) : 0;
}

void ReferencePriceTable::Describe(Fields<ReferencePriceTable>& fields) {
  fields.Base<ReferencePriceDependence>().Required("amounts", &ReferencePriceTable::amounts);
}

double ReferencePriceTable::GetAmount(IPayer* payer, int64_t) const {
  if (amounts.empty()) return 0;
  // The count is the index: with amounts 10, 20 and 50, a count of 0 gives 10 and a count of 7
  // gives 50. The empty table has to be dealt with first, since its upper bound would be -1, below
  // the lower one.
  const int64_t entry = std::clamp<int64_t>(Dependence(payer), 0, std::ssize(amounts) - 1);
  return static_cast<double>(amounts[static_cast<size_t>(entry)]);
}

void ReferencePriceAds::Derive() {
  ReferencePrice::Derive();
  DeriveRequirement(requirement, id + ".requirement");
}

void ReferencePriceAds::Describe(Fields<ReferencePriceAds>& fields) {
  fields.Base<ReferencePrice>()
      .Optional("placementId", &ReferencePriceAds::placementId)
      .Optional("requirement", &ReferencePriceAds::requirement)
      .Optional("amountText", &ReferencePriceAds::amountText);
}

bool ReferencePriceAds::Check(IPayer* payer, int64_t) const {
  auto* ads = Instance<IADS>();
  // `requirement` must not be null. It is tested first, so the ad service is not asked while the
  // cooldown runs.
  return requirement->Check(payer) && ads && ads->AdAvailable(placementId);
}

void ReferencePriceAds::Do(IPayer* payer, const PayCallback& callback, int64_t) {
  requirement->Update(payer);
  if (auto* ads = Instance<IADS>()) ads->ShowAds(placementId, callback);
  if (!resourceId.empty()) ReferencePrice::Do(payer, callback, 1);
}

std::string ReferencePriceAds::GetAmountString(IPayer*) const { return Translate(amountText); }

}  // namespace Qavo

/*
 * Binds each entry to its player records, starts its provider and sorts the list, then walks
 * `current` round it. A show first passes over entries with no shows left, then looks for a
 * provider with an ad, and finally spends one show of the entry it stopped at. Changes to the
 * records reach the rotation through their signals: a weight refills its entry, an order sorts
 * again.
 */
#include "services/ads/ads_container.h"

#include <algorithm>

#include "core/data/data_values.h"
#include "core/references/lookup.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace Qavo {
namespace {

DataLong* FindLong(const std::string& id) {
  return id.empty() ? nullptr : GetData<DataLong>(ReferenceType::Longs, id);
}

}  // namespace

void AdsMediationSettings::Describe(Fields<AdsMediationSettings>& fields) {
  fields.Optional("name", &AdsMediationSettings::name)
      .Optional("staticType", &AdsMediationSettings::staticType)
      .Optional("count", &AdsMediationSettings::count)
      .Optional("dataLongId", &AdsMediationSettings::dataLongId)
      .Optional("dataLongOrderId", &AdsMediationSettings::dataLongOrderId);
}

// An entry without an order record counts as 0, so it comes after negative orders and before
// positive ones.
int64_t AdsMediationSettings::Order() const { return dataLongOrder ? dataLongOrder->value : 0; }

void AdsContainer::Describe(Fields<AdsContainer>& fields) {
  fields.Required("advertisements", &AdsContainer::advertisements);
}

void AdsContainer::Init() {
  for (AdsMediationSettings& entry : advertisements) {
    Bind(entry);
    if (IADS* provider = entry.Provider()) provider->Init();
  }
  // Sorting waits until every entry is bound, because Order reads the record that Bind looks up.
  Sort();
}

void AdsContainer::Bind(AdsMediationSettings& entry) {
  entry.dataLong = FindLong(entry.dataLongId);
  entry.dataLongOrder = FindLong(entry.dataLongOrderId);
  if (DataLong* weight = entry.dataLong) {
    weight->OnChangedItem.Add(this, [this, weight] { TakeWeight(weight); });
    entry.count = weight->value;
  }
  if (entry.dataLongOrder) entry.dataLongOrder->OnChangedItem.Add(this, &AdsContainer::Sort);
  entry.Current = entry.count;
}

// Looks the entry up by its record, since Sort moves entries within the vector and a reference
// kept from Bind could end up at another entry.
void AdsContainer::TakeWeight(const DataLong* record) {
  for (AdsMediationSettings& entry : advertisements)
    if (entry.dataLong.Get() == record) entry.Current = entry.count = record->value;
}

void AdsContainer::Sort() { std::ranges::stable_sort(advertisements, {}, &AdsMediationSettings::Order); }

// When nobody has an ad, the turn has gone full circle and is back where it began. An empty list
// skips the loop, and with it the modulo by zero in Advance.
bool AdsContainer::AdAvailable(const std::string& placementId) {
  for (size_t asked = 0; asked < advertisements.size(); ++asked, Advance()) {
    IADS* provider = advertisements[current].Provider();
    if (provider && provider->AdAvailable(placementId)) return true;
  }
  Log::Error("All ads is not AVAILABLE");
  return false;
}

void AdsContainer::SkipSpentEntries() {
  for (size_t asked = 0; asked < advertisements.size(); ++asked, Advance()) {
    AdsMediationSettings& entry = advertisements[current];
    if (entry.Current > 0) return;
    entry.Current = entry.count;
  }
  Log::Error("All ads counts is ZERO");
}

void AdsContainer::ShowAds(const std::string& placementId, Callback callback) {
  SkipSpentEntries();
  // The request is passed on even when nobody has an ad: the provider may start a load.
  AdAvailable(placementId);
  if (advertisements.empty()) return;

  AdsMediationSettings& entry = advertisements[current];
  if (IADS* provider = entry.Provider()) provider->ShowAds(placementId, std::move(callback));
  // Counts of 2 and 1 give the order A, A, B, A, A, B while both have ads. The last show of a run
  // refills the entry for its next turn.
  if (entry.Current > 1) {
    --entry.Current;
  } else {
    entry.Current = entry.count;
    Advance();
  }
}

}  // namespace Qavo

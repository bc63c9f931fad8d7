/*
 * Works out reward amounts and hands them to the player's records. A resource reward increments
 * the record itself, while a universal one passes itself to the record, which applies it. The
 * weighted table only picks an entry and leaves paying to the caller. The derive steps give nested
 * prices their ids and note the records they name.
 */
#include "core/references/rewards.h"

#include "core/data/data_values.h"
#include "core/data/payer.h"
#include "core/formats/text_format.h"
#include "core/messages/bus.h"
#include "core/references/dictionary_form.h"
#include "core/references/named_records.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"

namespace Qavo {

// An empty id is quietly ignored, while a missing collection or record is logged and nothing is
// paid. `GetAmount` is virtual, so the earning reward pays through this same method with its own
// sum. The callback is not called.
void ReferenceRewardResource::Do(IPayer* payer, const PayCallback&, int64_t) {
  if (resourceId.empty()) return;
  const auto* resources = payer ? payer->GetDatas<DataResources>(resourceType) : nullptr;
  if (!resources) {
    Log::Error("Data Resources is NULL: {}", resourceType);
  } else if (!resources->Contains(resourceId)) {
    Log::Error("Data Resources is NULL: {}=>{}", resourceType, resourceId);
  } else {
    resources->Get(resourceId)->Increment(GetAmount(payer));
  }
}

void ReferenceRewardEarning::Describe(Fields<ReferenceRewardEarning>& fields) {
  fields.Base<ReferencePrice>()
      .Optional("seconds", &ReferenceRewardEarning::seconds)
      .Optional("referenceType", &ReferenceRewardEarning::referenceType);
}

// Earnings of 2.5 per second over the default 14400 seconds give 36000. Without a payer or the
// collection the amount is 0.
double ReferenceRewardEarning::GetAmount(IPayer* payer, int64_t) const {
  const DataCollection* earner = payer ? payer->GetDatas(referenceType) : nullptr;
  return earner ? earner->EarningPerSecond() * static_cast<double>(seconds) : 0;
}

void ReferenceRewardUniversal::Describe(Fields<ReferenceRewardUniversal>& fields) {
  fields.Base<ReferencePrice>().Optional("rewardType", &ReferenceRewardUniversal::rewardType);
}

void ReferenceRewardUniversal::Do(IPayer* payer, const PayCallback&, int64_t count) {
  // Needed for the log line only; a payer that is not `IDescribed` is logged with an empty
  // description.
  const auto* described = dynamic_cast<const IDescribed*>(payer);
  Log::Info("{0} Do {1} ({2} times)", id, described ? described->Description() : "", count);
  if (Qavo::Data* record = PayerRecord(payer)) record->Reward(this, payer, count);
}

double ReferenceRewardUniversal::GetAmount(IPayer* payer, int64_t count) const {
  if (rewardType == RRUType::Addition) return ReferencePrice::GetAmount(payer, count);
  const Qavo::Data* held = PayerRecord(payer);
  // Holding 50 with an `amount` of 3 gives 50 * (3 - 1) = 100, which brings the holding to 150. An
  // `amount` of 1 adds nothing.
  return held ? held->AmountValue() * (amount - 1) : 0;
}

void ReferenceRewardWeight::Describe(Fields<ReferenceRewardWeight>& fields) {
  fields.Base<ReferenceRewardUniversal>()
      .Optional("weight", &ReferenceRewardWeight::weight)
      .Optional("text", &ReferenceRewardWeight::text);
}

std::string ReferenceRewardWeight::GetAmountString(IPayer* payer) const {
  return text.empty() ? ReferencePrice::GetAmountString(payer) : Translate(text);
}

// The pointers are borrowed from `items` and must not outlive its entries.
std::vector<IPrice*> ReferenceRewardsWeight::Rewards() const {
  std::vector<IPrice*> rewards;
  for (const auto& item : items) rewards.push_back(item.get());
  return rewards;
}

// Draws a number up to the sum of weights and takes weights off it until it reaches 0 or less.
// With weights 1 and 3, a draw of 2.5 becomes 1.5 and then -1.5, so the second entry wins; it does
// so in about three draws of four.
ReferenceRewardWeight* ReferenceRewardsWeight::GetOne() const {
  int64_t sum = 0;
  for (const auto& item : items) sum += item->weight;
  float draw = Random::Range(0.0f, static_cast<float>(sum));
  Log::Info("Summ: {0}; Rnd: {1}", sum, draw);
  for (const auto& item : items) {
    draw -= static_cast<float>(item->weight);
    if (draw <= 0) return item.get();
  }
  return nullptr;
}

void ReferenceRewardCounter::Describe(Fields<ReferenceRewardCounter>& fields) {
  fields.Base<Reference>()
      .Optional("autoCycle", &ReferenceRewardCounter::autoCycle)
      .Required("rewards", &ReferenceRewardCounter::rewards)
      .Optional("requirement", &ReferenceRewardCounter::requirement)
      .Required("dataCounterId", &ReferenceRewardCounter::dataCounterId);
}

void ReferenceRewardCounter::Derive() {
  NamedRecords::Note(ReferenceType::Longs, dataCounterId, id + ".dataCounterId");
  DeriveRequirement(requirement, id + ".requirement");
  DerivePrices(*rewards, id + ".rewards", "reward_counter");
}

// Its counter is stored under the name that the dictionary form has always had, so it stays written by hand.
Json ReferenceRewardCounter::Serialize() const {
  Json dictionary = Reference::Serialize();
  dictionary.Set("rewardId", dataCounterId);
  return dictionary;
}

// Must read the same "rewardId" key that `Serialize` writes. Beyond what the base reads, only the
// counter id is set here.
void ReferenceRewardCounter::Deserealize(const Json& dictionary) {
  Reference::Deserealize(dictionary);
  dataCounterId = Extract<std::string>(dictionary, "rewardId");
}

// Ids follow list order from 0, such as "daily.rewards.0" and "daily.rewards.1", so moving an
// entry changes its id. The collection itself derives last, after its prices have been handled.
void DerivePrices(ReferenceCollection& prices, const std::string& prefix, std::string_view category) {
  int position = 0;
  for (const auto& price : prices.Items()) {
    DerivePrice(std::dynamic_pointer_cast<ReferencePrice>(price), fmt::format("{}.{}", prefix, position++),
                category);
  }
  prices.Derive();
}

}  // namespace Qavo

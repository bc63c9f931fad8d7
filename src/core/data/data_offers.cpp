/*
 * Carries out purchases and keeps their counts for actions, time warps, loot boxes and reward
 * tracks. Each purchase reads its price from the design record and takes it before anything is
 * given or counted. A loot box opened by an ad finishes later, in the callback that gets the ad's
 * result. A reward track keeps its position in a separate long record, so moving along the track
 * changes that record and not the track's own data.
 */
#include "core/data/data_offers.h"

#include <limits>

#include "core/files/extract.h"

#include <algorithm>

#include "core/data/data_values.h"
#include "core/formats/number_format.h"
#include "core/references/dictionary_form.h"
#include "core/references/lookup.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace Qavo {

bool DataAction::Buy(IPayer* payer) {
  // All parts are checked before the price is taken, so an action without a reward costs nothing.
  const auto* action = Reference();
  if (!action || !action->price || !action->reward || !action->price->Pay(payer)) return false;
  return action->reward->Pay(payer, {}, TruncateToLong(action->reward->amount));
}

void DataAction::Describe(Fields<DataAction>& fields) {
  fields.Optional("reward", &DataAction::rewardSummary);
}

bool DataTimeWarp::Buy(IPayer* payer) {
  const auto* warp = Reference();
  if (warp && warp->price && warp->price->Pay(payer)) return Reward(nullptr, payer, 1);
  Log::Error("Can't buy '{0}'", referenceId);
  return false;
}

bool DataTimeWarp::Reward(const IPrice*, IPayer* payer, int64_t) {
  if (const auto* warp = Reference(); warp && warp->reward) warp->reward->Pay(payer);
  count = SaturatedSum(count, 1);
  MarkUnsaved();
  return true;
}

void DataTimeWarp::Describe(Fields<DataTimeWarp>& fields) { fields.Optional("count", &DataTimeWarp::count); }

double DataLootBox::GetCount(IPayer* payer) {
  const auto* box = Reference();
  if (!box || countADS >= box->maxADS) return countADS;
  const double periods = box->resourceTimer->Count(payer);
  // With 1 in store, a cap of 5 and 2 periods passed the stock becomes 3; with 7 periods it stops
  // at 5. Under one whole period the stock gains nothing and the timer is not updated, so a part
  // period is not used up.
  const bool refilled = periods >= 1;
  countADS = std::min(Round(refilled ? countADS + periods : countADS, 0), box->maxADS);
  if (refilled) {
    MarkUnsaved();
    box->resourceTimer->Update(payer);
  }
  return countADS;
}

bool DataLootBox::Buy(IPayer* payer, bool ads, PayCallback onAdResult) {
  callback = std::move(onAdResult);
  const auto* box = Reference();
  if (!box) return false;
  if (!ads) {
    if (!box->price || !box->price->Pay(payer)) return false;
    AddBoughts(box->price->id);
    return true;
  }
  // GetCount adds what time has brought before it answers, so the test sees the current stock.
  if (!box->adsPrice || GetCount(payer) < 1) return false;
  return box->adsPrice->Pay(payer, [self = Handle(this), priceId = box->adsPrice->id](bool result) {
    // The buyer is copied out before the call, since it may start another Buy and replace the
    // stored callback. It may also destroy the record, hence the second look at self.
    if (const PayCallback buyer = self ? self->callback : nullptr) buyer(result);
    if (!self || !result) return;
    self->countADS -= 1;
    self->AddBoughts(priceId);
  });
}

ReferenceRewardWeight* DataLootBox::GetReward() const {
  const auto* box = Reference();
  return box ? box->rewards->GetOne() : nullptr;
}

void DataLootBox::AddBoughts(const std::string& priceId) {
  boughts[priceId] = SaturatedSum(boughts[priceId], 1);
  Send();
}

Json DataLootBox::Serialize() const {
  Json counts = Json::Object();
  for (const auto& [priceId, times] : boughts) counts.Set(priceId, times);
  Json dictionary = Data::Serialize();
  dictionary.Set("boughts", std::move(counts));
  dictionary.Set("count", countADS);
  return dictionary;
}

void DataLootBox::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  // A merge reads into a live record, so price ids missing from the save must not linger.
  boughts.clear();
  if (const Json& counts = ExtractDictionary(dictionary, "boughts"); counts.IsObject()) {
    for (const auto& [priceId, times] : counts.Members())
      boughts[priceId] = ExtractWithin<int64_t>(counts, priceId, 0, std::numeric_limits<int64_t>::max());
  }
  countADS = ExtractWithin<double>(dictionary, "count", 0, std::numeric_limits<double>::max());
}

DataLong* DataRewardCounter::Position() const {
  const auto* track = Reference();
  return track ? CachedData(counter, ReferenceType::Longs, track->dataCounterId) : nullptr;
}

int DataRewardCounter::Counter() const {
  const DataLong* position = Position();
  return position ? TruncateToInt(position->AmountValue()) : 0;
}

void DataRewardCounter::SetCounter(int position) {
  if (DataLong* stored = Position()) stored->Set(position);
}

ReferenceRewardUniversal* DataRewardCounter::CurrentReward() const {
  const auto* track = Reference();
  const int step = Counter();
  // The sign is tested before the cast below, which would turn a negative step into a huge index.
  if (!track || step < 0 || step >= std::ssize(track->rewards->items)) return nullptr;
  return track->rewards->items[static_cast<size_t>(step)].get();
}

ReferenceRewardUniversal* DataRewardCounter::Get() {
  ReferenceRewardUniversal* reward = CurrentReward();
  if (!reward) return nullptr;
  const auto* track = Reference();
  const int next = Counter() + 1;
  // With 3 rewards, taking the one at position 2 leads to 3: a cycling track goes back to 0,
  // another stores 3 and then has no current reward.
  SetCounter(track->autoCycle && next >= std::ssize(track->rewards->items) ? 0 : next);
  return reward;
}

double DataRewardCounter::GetAmount(IPayer* payer) const {
  const ReferenceRewardUniversal* reward = CurrentReward();
  return reward ? reward->GetAmount(payer) : 0;
}

bool DataRewardCounter::Reward(const IPrice*, IPayer*, int64_t) {
  Send();
  return true;
}

}  // namespace Qavo

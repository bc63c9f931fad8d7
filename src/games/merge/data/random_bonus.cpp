/*
 * Draws a random bonus by weight, sells it for its price or for an ad, and counts the purchases
 * under the id of the price used. A gold box is paid for here and put into the case generator's
 * queue by Activate. Other kinds pass the whole sale to the earning boost, and this record only
 * counts it.
 */
#include "games/merge/data/random_bonus.h"

#include <limits>

#include "core/data/data_bonuses.h"
#include "core/data/payer.h"
#include "core/files/extract.h"
#include "engine/base/random.h"
#include "games/merge/board/case_generator.h"

namespace Qavo::Merge {

void ReferenceRandomBonus::Describe(Fields<ReferenceRandomBonus>& fields) {
  using Self = ReferenceRandomBonus;
  fields.Base<Reference>()
      .Required("bonusType", &Self::bonusType)
      .Optional("weight", &Self::weight)
      .Optional("showTime", &Self::showTime)
      .Optional("requirement", &Self::requirement)
      .Required("price", &Self::price)
      .Required("adsPrice", &Self::adsPrice)
      .Optional("info", &Self::info)
      .Optional("title", &Self::title)
      .Optional("settings", &Self::settings);
}

void ReferenceRandomBonus::Activate() const {
  auto* generator = Instance<ICaseGenerator>();
  // Kinds other than GoldBox have no effect here; Buy sends them to the time bonus instead.
  if (bonusType != RandomBonusType::GoldBox || !generator) return;
  const float count = settings->Get(SettingName::Count)->current;
  // A fractional count rounds up: 2.5 queues three boxes, for i = 0, 1 and 2.
  for (int i = 0; static_cast<float>(i) < count; ++i) generator->AddToQueue(CaseKind::Golden);
}

void ReferenceRandomBonus::Derive() {
  DerivePrice(price, id + ".price", "random_bonus");
  DerivePrice(adsPrice, id + ".adsPrice", "random_bonus");
}

void ReferenceRandomBonuses::Describe(Fields<ReferenceRandomBonuses>& fields) {
  fields.Base<ReferenceCollectionOf>().Optional("period", &ReferenceRandomBonuses::period);
}

ReferenceRandomBonus* ReferenceRandomBonuses::GetBonus() const {
  float sum = 0;
  for (const auto& bonus : items) sum += static_cast<float>(bonus->weight);
  float draw = Random::Range(0.f, sum);
  for (const auto& bonus : items) {
    draw -= static_cast<float>(bonus->weight);
    // With weights 1 and 3, a draw of 2 leaves 1 after the first bonus and -2 after the second,
    // which is chosen. An empty collection falls through to null.
    if (draw <= 0) return bonus.get();
  }
  return nullptr;
}

bool DataRandomBonus::Buy(IPayer* payer, bool ads, PayCallback callback) {
  const ReferenceRandomBonus* bonus = Reference();
  if (bonus->bonusType == RandomBonusType::GoldBox) return BuySelf(payer, ads, std::move(callback));
  const auto* boosts = payer->GetDatas<DataTimeBonuses>(ReferenceType::TimeBonuses);
  DataTimeBonus* boost = boosts ? boosts->Get("timeBonuses.earningboost") : nullptr;
  if (!boost || !boost->Buy(payer, ads, std::move(callback))) return false;
  AddBoughts(ads ? bonus->adsPrice->id : bonus->price->id);
  return true;
}

bool DataRandomBonus::BuySelf(IPayer* payer, bool ads, PayCallback callback) {
  const ReferenceRandomBonus* bonus = Reference();
  // The ad may end after this record is gone, so the lambda holds a handle to test and its own
  // copy of the price id.
  const auto afterAd = [self = Handle(this), priceId = bonus->adsPrice->id, callback](bool result) {
    if (self) self->AddBoughts(priceId);
    if (callback) callback(result);
  };
  if (!(ads ? bonus->adsPrice->Pay(payer, afterAd) : bonus->price->Pay(payer))) return false;
  // Runs as soon as Pay answers true; for an ad that does not wait for `afterAd`.
  bonus->Activate();
  // An ad is counted in `afterAd`, so counting it here too would double it. Without an ad the
  // callback is not called, and the return value alone tells the result.
  if (!ads) AddBoughts(bonus->price->id);
  return true;
}

void DataRandomBonus::AddBoughts(const std::string& priceId) {
  // A price not yet in the map starts from 0.
  boughts[priceId] = SaturatedSum(boughts[priceId], 1);
  Send();
}

bool DataRandomBonus::Reward(const IPrice*, IPayer*, int64_t) {
  // No price is paid on this path, so `boughts` stays as it is.
  Reference()->Activate();
  return true;
}

Json DataRandomBonus::Serialize() const {
  Json dictionary = Data::Serialize();
  Json& counts = dictionary.Set("boughts", Json::Object());
  for (const auto& [priceId, times] : boughts) counts.Set(priceId, times);
  return dictionary;
}

void DataRandomBonus::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  // Cleared first, so that counts absent from the loaded data do not survive from before.
  boughts.clear();
  const Json& counts = ExtractDictionary(dictionary, "boughts");
  for (const auto& [priceId, times] : counts.Members())
    boughts[priceId] = ExtractWithin<int64_t>(counts, priceId, 0, std::numeric_limits<int64_t>::max());
}

}  // namespace Qavo::Merge

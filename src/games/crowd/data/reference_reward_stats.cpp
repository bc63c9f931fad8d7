/*
 * Turns the statistics of a round into a reward and pays it at once or after an ad. SetDictionary
 * has to supply the statistics first; GetAmount then weighs them anew on each call, so nothing is
 * cached.
 */
#include "games/crowd/data/reference_reward_stats.h"

#include "core/data/payer.h"
#include "core/formats/number_format.h"
#include "core/references/dictionary_form.h"

namespace Qavo::Crowd {

void ParameterValue::Describe(Fields<ParameterValue>& fields) {
  fields.Required("key", &ParameterValue::key).Required("value", &ParameterValue::value);
}

void ReferenceRewardStats::Describe(Fields<ReferenceRewardStats>& fields) {
  fields.Base<ReferenceRewardUniversal>()
      .Optional("priceAds", &ReferenceRewardStats::priceAds)
      .Optional("additiveParameters", &ReferenceRewardStats::additiveParameters)
      .Optional("multiplyParameters", &ReferenceRewardStats::multiplyParameters);
}

double ReferenceRewardStats::Weigh(const std::vector<ParameterValue>& weights) const {
  double sum = 0;
  for (const auto& [key, weight] : weights) {
    // A key that the statistics lack adds nothing, so a weight may name something that did not
    // happen.
    if (const auto stat = stats->find(key); stat != stats->end()) sum += stat->second * weight;
  }
  return sum;
}

double ReferenceRewardStats::GetAmount(IPayer*, int64_t) const {
  // Weigh dereferences the statistics, so this check must stay ahead of it.
  if (!stats) {
    Log::Error("Stats is null!!!");
    return 0;
  }
  // Additive terms of 60 and 40 with one multiplying term of 0.5 give 100 x 1.5 = 150. Without
  // multiplying terms the factor is 1.
  return Round(Weigh(additiveParameters) * (1 + Weigh(multiplyParameters)), 0);
}

bool ReferenceRewardStats::Get(IPayer* payer, bool ads, const PayCallback& callback) {
  if (!ads) {
    Pay(payer);
    return false;
  }
  // The shared pointer keeps the reward alive until the ad answers. The payer is held only by a
  // handle, which is checked before paying.
  const auto onAd = [self = SharedFrom(this), receiver = Handle<IPayer>(payer), callback](bool result) {
    if (!callback) return;
    callback(result);
    if (receiver) self->OnPayComplete(receiver, result, 1);
  };
  // Without an ad price this is false and the callback is not called.
  return priceAds && priceAds->Pay(payer, onAd);
}

void ReferenceRewardStats::OnPayComplete(IPayer* payer, bool result, int count) {
  for (int i = 0; result && i < count; ++i) Pay(payer);
}

void ReferenceRewardStats::Derive() {
  ReferenceRewardUniversal::Derive();
  DerivePrice(priceAds, id + ".priceAds", category);
}

}  // namespace Qavo::Crowd

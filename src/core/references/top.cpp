/*
 * Finds the reward for a place in a leaderboard and pays it, at once or after an ad. `Derive` must
 * run before `GetByPlace`, as it widens each range to hold at least its own starting place. A top
 * keeps only ids, and looks up its reward set and score record when asked.
 */
#include "core/references/top.h"

#include <algorithm>

#include "core/data/payer.h"
#include "core/references/dictionary_form.h"
#include "core/references/lookup.h"
#include "core/references/named_records.h"
#include "engine/content/fields.h"

namespace Qavo {

void ReferenceRewardPlace::Describe(Fields<ReferenceRewardPlace>& fields) {
  fields.Base<ReferenceRewardUniversal>()
      .Required("place", &ReferenceRewardPlace::place)
      .Optional("maxPlace", &ReferenceRewardPlace::maxPlace)
      .Optional("priceAds", &ReferenceRewardPlace::priceAds);
}

bool ReferenceRewardPlace::Get(IPayer* payer, bool ads, const PayCallback& callback) {
  if (!ads) {
    Pay(payer);
    return false;
  }
  // The result may arrive after the reward or the payer is gone, so the callback holds handles and
  // tests both before paying. The test follows `callback`, which could itself end either of them.
  const auto onAd = [self = Handle(this), receiver = Handle<IPayer>(payer), callback](bool result) {
    if (!callback) return;
    callback(result);
    if (self && receiver) self->OnPayComplete(receiver, result, 1);
  };
  // Without an ad price nothing is started and the result is false.
  return priceAds && priceAds->Pay(payer, onAd);
}

// Pays in a loop because one payment gives the amount once whatever its count; a count of 3 makes
// three payments. A failed result pays nothing.
void ReferenceRewardPlace::OnPayComplete(IPayer* payer, bool result, int64_t count) {
  for (int64_t i = 0; result && i < count; ++i) Pay(payer);
}

void ReferenceRewardPlace::Derive() {
  ReferenceRewardUniversal::Derive();
  // A reward with `place` 5 and no `maxPlace` covers just 5, while an authored 3 to 10 stays.
  maxPlace = std::max(maxPlace, place);
  DerivePrice(priceAds, id + ".priceAds", category);
}

ReferenceRewardPlace* ReferenceRewardsPlace::GetByPlace(int64_t place) const {
  // An exact start beats a range: with rewards for 1 to 9 and then 5 to 5, place 5 gets the second
  // and place 7 the first. Searching from the back lets a later entry replace an earlier one with
  // the same start.
  const auto starts = std::find_if(items.rbegin(), items.rend(),
                                   [place](const auto& reward) { return reward->place == place; });
  if (starts != items.rend()) return starts->get();
  for (const auto& reward : items) {
    if (reward->place <= place && place <= reward->maxPlace) return reward.get();
  }
  return nullptr;
}

void ReferenceRewardPlaceContainer::Describe(Fields<ReferenceRewardPlaceContainer>& fields) {
  fields.Base<ReferenceBase>().Required("rewards", &ReferenceRewardPlaceContainer::rewards);
}

void ReferenceRewardPlaceContainer::Derive() { DerivePrices(*rewards, id + ".rewards", "top_place"); }

void ReferenceTop::Describe(Fields<ReferenceTop>& fields) {
  fields.Base<ReferenceBase>()
      .Optional("scoreReferenceType", &ReferenceTop::scoreReferenceType)
      .Optional("scoreReferenceId", &ReferenceTop::scoreReferenceId)
      .Optional("splitByPow", &ReferenceTop::splitByPow)
      .Optional("entered", &ReferenceTop::entered)
      .Optional("updateOnChange", &ReferenceTop::updateOnChange)
      .Optional("rewardsId", &ReferenceTop::rewardsId);
}

// Notes both ids under the fields that hold them, so a wrong name can be traced to its place.
void ReferenceTop::Derive() {
  NamedRecords::Note(scoreReferenceType, scoreReferenceId, id + ".scoreReferenceId");
  NamedRecords::Note(ReferenceType::RewardsPlace, rewardsId, id + ".rewardsId", true);
}

// The result belongs to the reward set and is null when `rewardsId` finds none.
ReferenceRewardsPlace* ReferenceTop::Rewards() const {
  const auto* set = GetRef<ReferenceRewardPlaceContainer>(ReferenceType::RewardsPlace, rewardsId);
  return set ? set->rewards.get() : nullptr;
}

Data* ReferenceTop::DataScore() const { return GetData(scoreReferenceType, scoreReferenceId); }

}  // namespace Qavo

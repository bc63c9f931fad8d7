/*
 * Connects one placement's logic to the mediation kit: calls go out through the handle, and the
 * kit's signals bring back loads, failures and results. A closed or failed display leads to a new
 * load, and a failed load to a delayed one. The rewarded logic also tracks whether the ad on
 * screen is its own, and answers its callback through that flag.
 */
#include "services/ads/ads_logic.h"

#include <utility>

#include "core/registry/coroutines.h"
#include "engine/base/log.h"

namespace Qavo {

using UnitId = IAdMediation::UnitId;

AdsLogicAppLovin::AdsLogicAppLovin(IAdMediation& kit, AdType adType, std::string unit)
    : mediation(&kit), type(adType), platformId(std::move(unit)) {}

bool AdsLogicAppLovin::Ready() const { return mediation && mediation->IsReady(type, platformId); }

void AdsLogicAppLovin::Load() {
  if (mediation) mediation->Load(type, platformId);
}

// If the delayed load fails too, loadFailed leads back here, so the attempts go on every 3 seconds
// or so with no limit.
void AdsLogicAppLovin::RetryLoad() { StartStaticCoroutine(this, LoadLater()); }

Routine AdsLogicAppLovin::LoadLater() {
  co_await Seconds(kRetrySeconds);
  Load();
}

AdsLogicAppLovinRewarded::AdsLogicAppLovinRewarded(IAdMediation& kit, std::string unit,
                                                   IADS::Callback onResult)
    : AdsLogicAppLovin(kit, AdType::Rewarded, std::move(unit)), callback(std::move(onResult)) {
  IAdMediation::Events& events = kit.rewarded;
  events.loaded.Add(this, [](UnitId) { Log::Error("OnRewardedAdLoadedEvent!"); });
  events.displayed.Add(this, [](UnitId) { Log::Error("OnRewardedAdDisplayedEvent!"); });
  events.clicked.Add(this, [](UnitId) { Log::Error("OnRewardedAdClickedEvent!"); });
  events.loadFailed.Add(this, [this](UnitId id, int) {
    Log::Error("OnRewardedAdLoadFailedEvent! {}", id);
    RetryLoad();
  });
  events.reward.Add(this, [this](UnitId id, const std::string& label, int amount) {
    Log::Error("OnRewardedAdReceivedRewardEvent: {}=>{}", label, amount);
    Answer(id, true);
  });
  events.displayFailed.Add(this, [this](UnitId id, int) {
    Log::Error("OnRewardedAdFailedToDisplayEvent!");
    Answer(id, false);
    Load();
  });
  events.hidden.Add(this, [this](UnitId id) {
    Log::Error("OnRewardedAdHiddenEvent!");
    // The reward comes before this event, so no reward is lost here. Clearing the flag keeps an ad
    // closed without a reward from claiming one earned by another logic on the same unit.
    if (id == platformId) showing = false;
    Load();
  });
}

void AdsLogicAppLovinRewarded::Show() {
  if (!Ready()) return;
  // Raised only once an ad is ready; otherwise a later event of a shared unit could be taken for
  // this logic's own.
  showing = true;
  mediation->Show(type, platformId);
}

// The unit is compared first, so another unit's event leaves the flag alone. Taking the flag down
// as it is read limits each show to one answer.
void AdsLogicAppLovinRewarded::Answer(const std::string& unit, bool watched) {
  if (unit == platformId && std::exchange(showing, false) && callback) callback(watched);
}

AdsLogicAppLovinInterstial::AdsLogicAppLovinInterstial(IAdMediation& kit, std::string unit)
    : AdsLogicAppLovin(kit, AdType::Interstial, std::move(unit)) {
  kit.interstitial.loadFailed.Add(this, [this](UnitId, int) { RetryLoad(); });
  kit.interstitial.displayFailed.Add(this, [this](UnitId, int) { Load(); });
  kit.interstitial.hidden.Add(this, [this](UnitId) { Load(); });
  // The qualified name settles the call without virtual dispatch, as the object is still under
  // construction.
  AdsLogicAppLovin::Load();
}

void AdsLogicAppLovinInterstial::Show() {
  if (Ready())
    mediation->Show(type, platformId);
  else
    Load();
}

}  // namespace Qavo

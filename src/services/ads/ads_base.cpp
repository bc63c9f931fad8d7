/*
 * Finds placements by id, gives each one its logic on first use, and carries results back. A show
 * stores a handler in the placement and then starts the logic. The rewarded logic later calls
 * HandleShowResult, which runs that handler and reports the result to analytics. The live provider
 * differs only in its start: it loads the placements when the kit is initialised, not at once.
 */
#include "services/ads/ads_base.h"

#include <utility>

#include "core/interfaces/analitycs.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/platform/application.h"

namespace Qavo {

void AdsPlacementBase::Describe(Fields<AdsPlacementBase>& fields) {
  fields.Required("placementId", &AdsPlacementBase::placementId)
      .Optional("androidId", &AdsPlacementBase::androidId)
      .Optional("iosId", &AdsPlacementBase::iosId)
      .Optional("type", &AdsPlacementBase::type)
      .Optional("available", &AdsPlacementBase::available)
      .Optional("logicType", &AdsPlacementBase::logicType);
}

void AdsPlacementBase::HandleShowResult(bool result) {
  // The slot is emptied before the call, so a handler that starts another show on this placement
  // can store its successor without having it wiped afterwards.
  if (const IADS::Callback handler = std::exchange(OnAdsComplete, nullptr)) handler(result);

  IAnalitycs* analitycs = Instance<IAnalitycs>();
  // Analytics is optional, and the handler has already run by now, so its absence costs the caller
  // nothing.
  if (!analitycs) return;
  Json data = Json::Object();
  data.Set("placement", placementId);
  data.Set("result", result);
  data.Set("type", std::string(NameOf(logicType)));
  analitycs->SendEvent("video_ads_watch", data);
  analitycs->SendADS("ad_watched", data);
}

void AdsBase::Describe(Fields<AdsBase>& fields) {
  fields.Optional("placementsList", &AdsBase::placementsList);
}

void AdsBase::LoadPlacements() {
  for (AdsPlacementBase& placement : placementsList) LogicOf(placement).Load();
}

bool AdsBase::AdAvailable(const std::string& placementId) {
  AdsPlacementBase* placement = GetPlacement(placementId);
  return placement && LogicOf(*placement).Ready();
}

void AdsBase::ShowAds(const std::string& placementId, Callback callback) {
  AdsPlacementBase* placement = GetPlacement(placementId);
  if (!placement) return;
  // Stored before Show, so that it is in place when the result arrives. The id is captured as a
  // copy, because the caller's string may be gone by then.
  placement->OnAdsComplete = [this, placementId, callback = std::move(callback)](bool result) {
    OnAdsComplete(placementId, result);
    if (callback) callback(result);
  };
  LogicOf(*placement).Show();
}

AdsPlacementBase* AdsBase::GetPlacement(const std::string& placementId) {
  AdsPlacementBase* found = nullptr;
  for (AdsPlacementBase& placement : placementsList)
    if (placement.placementId == placementId) found = &placement;
  return found;
}

// The choice is made once and kept: changing the placement's ids, type or logicType after the
// first call has no effect. The rewarded callback holds a reference to the placement itself, so
// the placement must stay at its address.
AdsLogicBase& AdsBase::LogicOf(AdsPlacementBase& placement) {
  if (placement.logic) return *placement.logic;
  IAdMediation* kit = GetComponent<IAdMediation>();
  const std::string& unit = Application::PlatformName() == "Android" ? placement.androidId : placement.iosId;
  if (placement.logicType != AdsLogicType::AppLovin || !kit) {
    placement.logic = std::make_shared<AdsLogicBase>();
  } else if (placement.type == AdType::Rewarded) {
    placement.logic = std::make_shared<AdsLogicAppLovinRewarded>(
        *kit, unit, [&placement](bool result) { placement.HandleShowResult(result); });
  } else {
    placement.logic = std::make_shared<AdsLogicAppLovinInterstial>(*kit, unit);
  }
  return *placement.logic;
}

void AdsAppLovin::Describe(Fields<AdsAppLovin>& fields) {
  fields.Base<AdsBase>()
      .Optional("sdkKey", &AdsAppLovin::sdkKey)
      .Optional("reportKey", &AdsAppLovin::reportKey);
}

void AdsAppLovin::Init() {
  IAdMediation* kit = GetComponent<IAdMediation>();
  if (!kit) return Log::Fault("{} has no ad mediation component beside it", Description());
  kit->initialized.AddOnce(this, &AdsAppLovin::LoadPlacements);
  kit->SetSdkKey(sdkKey);
  kit->Initialize();
}

}  // namespace Qavo

/*
 * Reads the settings of networks that show nothing, and files the callback of each show request
 * under its placement id. The two named networks log a warning first and then share the storage of
 * AdsManager. As they report no ad available, a caller that asks first can move on to another
 * provider.
 */
#include "services/ads/placeholder_providers.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace Qavo {

void AdsPlacement::Describe(Fields<AdsPlacement>& fields) {
  fields.Required("placementId", &AdsPlacement::placementId)
      .Optional("type", &AdsPlacement::type)
      .Optional("available", &AdsPlacement::available);
}

void AdsFacebookPlacement::Describe(Fields<AdsFacebookPlacement>& fields) {
  // The base brings placementId along, which stays required here too.
  fields.Base<AdsPlacement>()
      .Optional("facebookPlacementId", &AdsFacebookPlacement::facebookPlacementId)
      .Optional("facebookPlacementIOsId", &AdsFacebookPlacement::facebookPlacementIOsId);
}

void AdsAdmobPlacement::Describe(Fields<AdsAdmobPlacement>& fields) {
  fields.Base<AdsPlacement>()
      .Optional("admobAndroidId", &AdsAdmobPlacement::admobAndroidId)
      .Optional("admobIosId", &AdsAdmobPlacement::admobIosId);
}

void AdsManager::ShowAds(const std::string& placementId, Callback callback) {
  // One callback is held per placement: a second request with the same id replaces the first.
  pending[placementId] = std::move(callback);
}

void AdsFacebook::Describe(Fields<AdsFacebook>& fields) {
  fields.Optional("placementsList", &AdsFacebook::placementsList);
}

void AdsFacebook::ShowAds(const std::string& placementId, Callback callback) {
  Log::Warning("Ads Facebook: SHOW");
  AdsManager::ShowAds(placementId, std::move(callback));
}

void AdsAdmob::Describe(Fields<AdsAdmob>& fields) {
  fields.Optional("placementsList", &AdsAdmob::placementsList)
      .Optional("androidId", &AdsAdmob::androidId)
      .Optional("iOSId", &AdsAdmob::iOSId);
}

void AdsAdmob::ShowAds(const std::string& placementId, Callback callback) {
  Log::Warning("Ads Admob: SHOW");
  // The qualified name reaches the storing version; a plain ShowAds would call this override again
  // without end.
  AdsManager::ShowAds(placementId, std::move(callback));
}

}  // namespace Qavo

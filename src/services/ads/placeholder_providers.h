#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/ads/ads_base.h"

// Networks that no kit is bound to. They hold their keys and their settings, and never have an ad.
namespace Qavo {

struct AdsPlacement {
  static void Describe(Fields<AdsPlacement>& fields);

  std::string placementId;
  AdType type = AdType::Rewarded;
  bool available = true;
};

struct AdsFacebookPlacement : AdsPlacement {
  static void Describe(Fields<AdsFacebookPlacement>& fields);

  std::string facebookPlacementId;
  std::string facebookPlacementIOsId;
};

struct AdsAdmobPlacement : AdsPlacement {
  static void Describe(Fields<AdsAdmobPlacement>& fields);

  std::string admobAndroidId = kDummyAdUnit;
  std::string admobIosId = kDummyAdUnit;
};

// Its key is AdsVeyla; the key AdsManager belongs to AdsContainer.
class AdsManager : public StaticBehaviour, public IADS {
 public:
  StaticType ServiceKey() const override { return StaticType::AdsVeyla; }

  void Init() override {}
  bool AdAvailable(const std::string&) override { return false; }
  // Keeps the callback and never calls it.
  void ShowAds(const std::string& placementId, Callback callback) override;

 private:
  std::map<std::string, Callback> pending;
};

class AdsFacebook : public AdsManager {
 public:
  static void Describe(Fields<AdsFacebook>& fields);
  StaticType ServiceKey() const override { return StaticType::AdsFacebook; }
  void ShowAds(const std::string& placementId, Callback callback) override;

  std::vector<AdsFacebookPlacement> placementsList;
};

class AdsAdmob : public AdsManager {
 public:
  static void Describe(Fields<AdsAdmob>& fields);
  StaticType ServiceKey() const override { return StaticType::AdsAdmob; }
  void ShowAds(const std::string& placementId, Callback callback) override;

  std::vector<AdsAdmobPlacement> placementsList;
  std::string androidId = "ad-app-0000000000000000~0000000000";
  std::string iOSId;
};

}  // namespace Qavo

#pragma once

#include <string>
#include <vector>

#include "core/interfaces/ads.h"
#include "core/registry/static_behaviour.h"
#include "services/ads/ads_logic.h"

namespace Qavo {

inline constexpr const char* kDummyAdUnit = "ad-unit-0000000000000000/0000000000";

// A place in the game where ads are shown. It reports each result to the caller and to analytics.
struct AdsPlacementBase {
  static void Describe(Fields<AdsPlacementBase>& fields);

  // Runs the pending handler, which is then spent.
  void HandleShowResult(bool result);

  std::string placementId;
  std::string androidId = kDummyAdUnit;
  std::string iosId = kDummyAdUnit;  // used on every platform but Android
  AdType type = AdType::Rewarded;
  bool available = true;
  AdsLogicType logicType = AdsLogicType::Veyla;

  IADS::Callback OnAdsComplete;  // of the pending show; the next show replaces it
  Shared<AdsLogicBase> logic;    // made on first use
};

// An ad provider with placements. `placementsList` must not be resized once the provider is in use.
class AdsBase : public StaticBehaviour, public IADS {
 public:
  static void Describe(Fields<AdsBase>& fields);

  void Init() override { LoadPlacements(); }
  bool AdAvailable(const std::string& placementId) override;
  // A placement that it does not hold is ignored.
  void ShowAds(const std::string& placementId, Callback callback) override;
  // Of two with one id, the later.
  AdsPlacementBase* GetPlacement(const std::string& placementId);

  std::vector<AdsPlacementBase> placementsList;
  Signal<const std::string&, bool> OnAdsComplete;  // every result, before the caller hears it

 protected:
  void LoadPlacements();

 private:
  AdsLogicBase& LogicOf(AdsPlacementBase& placement);
};

// The live provider. It drives the IAdMediation component of its own object.
class AdsAppLovin : public AdsBase {
 public:
  static void Describe(Fields<AdsAppLovin>& fields);
  StaticType ServiceKey() const override { return StaticType::AdsAppLovin; }

  // The placements load once the kit reports that it is initialised.
  void Init() override;

  std::string sdkKey = std::string(86, '0');
  std::string reportKey = std::string(86, '0');
};

class AdsIronSource : public AdsBase {
 public:
  StaticType ServiceKey() const override { return StaticType::AdsIronSource; }
};

}  // namespace Qavo

#pragma once

#include <string>

#include "core/interfaces/ads.h"
#include "engine/base/object.h"
#include "engine/scene/routine.h"
#include "services/ads/ad_mediation.h"

namespace Qavo {

NAMED_ENUM(AdsLogicType, None = 0, Veyla = 1, Admob = 2, Facebook = 3, IronSource = 4, AppLovin = 5);

// How one placement loads and shows its ads. The base never has one, and so serves every network without a
// kit.
class AdsLogicBase : public Object {
 public:
  virtual bool Ready() const { return false; }
  virtual void Show() {}
  virtual void Load() {}
};

// One ad unit of the mediation kit. It loads the next ad after each show, and tries a failed load again.
class AdsLogicAppLovin : public AdsLogicBase {
 public:
  static constexpr float kRetrySeconds = 3;

  bool Ready() const override;
  void Load() override;

 protected:
  AdsLogicAppLovin(IAdMediation& kit, AdType adType, std::string unit);

  void RetryLoad();

  Handle<IAdMediation> mediation;
  AdType type;
  std::string platformId;  // the ad unit

 private:
  Routine LoadLater();
};

class AdsLogicAppLovinRewarded : public AdsLogicAppLovin {
 public:
  // `onResult` hears true for a reward and false for a failed display, once for each show of this logic.
  AdsLogicAppLovinRewarded(IAdMediation& kit, std::string unit, IADS::Callback onResult);

  void Show() override;

 private:
  void Answer(const std::string& unit, bool watched);

  IADS::Callback callback;
  bool showing = false;  // placements may share an ad unit, so the unit alone does not say whose ad it is
};

// Reports no result.
class AdsLogicAppLovinInterstial : public AdsLogicAppLovin {
 public:
  AdsLogicAppLovinInterstial(IAdMediation& kit, std::string unit);

  void Show() override;
};

}  // namespace Qavo

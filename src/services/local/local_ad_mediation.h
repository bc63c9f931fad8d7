#pragma once

#include <set>
#include <string>
#include <utility>

#include "engine/content/resources.h"
#include "engine/scene/component.h"
#include "services/ads/ad_mediation.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Qavo {

// What the local ads do: pay, close before the reward, never load, or fail when shown.
NAMED_ENUM(AdOutcome, Reward, Skip, None, Fail);

// The screen of a local ad.
class LocalAdOverlay : public Component {
 public:
  static void Describe(Fields<LocalAdOverlay>& fields);

  void Show(AdType type, float elapsed, float duration);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Handle<Image> progress;
  Handle<Text> countdown;
  Handle<SceneObject> rewardedOnly;
  Handle<SceneObject> interstitialOnly;
  bool wasTyping = false;
};

// Ads with no network behind them: a short overlay that blocks input. It runs on real time, so a paused game
// can show one.
class LocalAdMediation : public Component, public IAdMediation {
 public:
  static constexpr int kNoFill = 204;
  static constexpr int kDisplayError = -1;

  // For the whole process, from now on.
  static inline AdOutcome outcome = AdOutcome::Reward;

  static void Describe(Fields<LocalAdMediation>& fields);

  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void Initialize() override;
  bool IsReady(AdType type, UnitId unit) const override;
  void Load(AdType type, UnitId unit) override;
  void Show(AdType type, UnitId unit) override;

  Template overlay;
  float duration = 2;  // seconds

 private:
  Events& EventsOf(AdType type) { return type == AdType::Rewarded ? rewarded : interstitial; }
  Routine Initializing();
  Routine Loading(AdType type, std::string unit);
  Routine Showing(AdType type, std::string unit);

  std::string sdkKey;
  std::set<std::pair<AdType, std::string>> loading, loaded;
  bool showing = false;
};

}  // namespace Qavo

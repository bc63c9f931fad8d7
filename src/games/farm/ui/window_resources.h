#pragma once

#include "games/farm/ui/window_farm.h"

namespace Qavo::Farm {

// The bar of currencies and experience. Whatever is collected flies into it.
class WindowResources : public WindowMainScreen {
 public:
  static void Describe(Fields<WindowResources>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> goldValue, ipsValue, gemsValue, seedsValue, plantsValue, levelValue;
  Handle<Button> seedsButton, plantsButton, gemsButton, statButton;
  Handle<Image> goldIcon, levelBar;
  Handle<SceneObject> goldAnimationParent, expAnimationParent;  // things land at their centres
  int soundMAC = -1, soundEAC = -1;                             // as a coin lands, and a star

 private:
  void UpdateResources();
  void UpdateIncomePerSecond();
  void UpdateExp();
  // Flies to its parent's centre, and ends there with a sound.
  TweenId Land(Rect* flyer, float duration, Ease ease, int sound, float delay = 0);
  void CoinAnimation(Image* coin);
  void ExpAnimation(const Image* star);
  void SiloAnimation(const Rect* silo);
};

}  // namespace Qavo::Farm

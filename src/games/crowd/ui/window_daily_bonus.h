#pragma once

#include "core/data/data_offers.h"
#include "engine/widgets/slider.h"
#include "games/crowd/ui/color_set.h"
#include "ui/items/ui_item.h"
#include "ui/window.h"

namespace Qavo::Crowd {

// One day of the daily bonus: taken, due or still to come.
class ItemDailyBonusCrowd : public UIItem {
 public:
  static void Describe(Fields<ItemDailyBonusCrowd>& fields);

  // [days taken, ReferenceRewardUniversal]
  void Initialize(const Parameters& parameters) override;
  // Shows it as just taken.
  void Get();

  Handle<Image> image;  // for a skin
  Handle<Text> day;
  Handle<SceneObject> rewardPlace;  // for anything else
  Handle<Image> back, gradient;
  std::vector<ColorSet> colors;
  Handle<SceneObject> imageLock, imageApply, imageDark, effect;
};

// Pays the day's reward. It does not check the time: only the daily bonus controller may open it.
class WindowDailyBonusCommon : public Window {
 public:
  static void Describe(Fields<WindowDailyBonusCommon>& fields);

  void Init() override;
  // The day is already spent when the window opens, so backing out takes the reward too.
  void Close(float timeout = -1) override;

  Handle<SceneObject> root;
  Handle<Slider> slider;
  Handle<Text> text;
  Handle<Button> buttonGet;
  std::string dataRewardCounterId = "rewards.counter.daily";

 private:
  void AfterShow(const Parameters& parameters) override;
  void AfterTween() { Close(0.2f); }
  void Claim();

  Handle<DataRewardCounter> rewardCounter;
  ItemList<ItemDailyBonusCrowd> items;
  bool claimed = false;
};

}  // namespace Qavo::Crowd

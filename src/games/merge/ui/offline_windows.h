#pragma once

#include "games/merge/data/data_slots.h"
#include "games/merge/ui/rate_us_helper.h"
#include "ui/items/item_price_view.h"
#include "ui/windows/window_loading_screen.h"

namespace Qavo::Merge {

// Leads to the consent page or to the game, and from there to the gold earned while the game was closed.
class WindowLoadingScreen : public Qavo::WindowLoadingScreen {
 public:
  static void Describe(Fields<WindowLoadingScreen>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;
  void ToNext() override;

  std::string privatePolicyKey = "strings.privatePolicy";
  RateUsHelperMergeGames rateUsHelper;

 private:
  // It outlives the window, which goes with the loading part.
  static Routine OfflineEarningRoutine(RateUsHelperMergeGames rateUs);
};

// Offers the gold earned away: doubled for an ad, tripled for gems, and as it is on any other way out.
class WindowOfflineEarningMergeGame : public Window {
 public:
  static void Describe(Fields<WindowOfflineEarningMergeGame>& fields);
  void Init() override;
  // Pays, but does not close.
  void OnExitButtonClick();

  Handle<Text> txtMoneyAmount;
  Handle<SceneObject> cntADSButton, cntGemButton;
  Handle<Button> btnADS, btnGem;
  int soundOnExitClick = kClickSound;

 private:
  void AfterShow(const Parameters& parameters) override;
  void AfterHide(const Parameters& parameters) override;
  void OnAdsButtonClick();
  void OnGemButtonClick();

  Handle<DataSlots> dataSlots;  // none before the first showing, so that the hiding at the start pays nothing
  Handle<ItemPriceView> buttonADS, buttonGetGem;
  bool isGetReward = false;  // the gold is to stay waiting
};

}  // namespace Qavo::Merge

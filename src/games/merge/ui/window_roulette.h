#pragma once

#include "core/data/data_offers.h"
#include "games/merge/ui/offer_windows.h"

namespace Qavo::Merge {

// One reward on the wheel.
class ItemSpinMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemSpinMergeGames>& fields);

  // [IPrice]
  void Initialize(const Parameters& parameters) override;
  void SetValue(std::string text) { SetText(priceText, std::move(text)); }

  Handle<Text> priceText;
  Handle<Image> valutaIcon;
};

// The wheel of fortune. Nothing closes it while it turns.
class WindowRoulette : public WindowOffer {
 public:
  static void Describe(Fields<WindowRoulette>& fields);

  void Show(bool show, const Parameters& parameters = {}) override;
  void Close(float timeout) override;

  Handle<SceneObject> rewardsRoot;
  // Children of the wheel, in the order of the rewards. The one that is upright has won.
  std::vector<Handle<SceneObject>> rewardPlaces;
  Handle<Text> textTimer, textCount;
  std::string rouletteId = "roulettes.main";
  float rotationSpeed = 30;  // degrees a second
  float acceleration = 10;
  float restSeconds = 0;  // for the player to see where it has stopped
  int soundTick = -1;     // as each reward passes

 private:
  void Initialize() override;
  void AfterShow(const Parameters& parameters) override;
  void OnQuit() override;
  void OnAdsButtonClick() override;
  void OnPriceButtonClick() override;
  void UpdateTimer();
  bool CanSpin() const;
  void StartSpin(bool paid);
  Routine Spin();
  void Turn(float degrees);
  const std::vector<Shared<ReferenceRewardWeight>>& Rewards() const;

  Handle<DataLootBox> dataRoulette;
  ItemList<> rewardItems;
  RoutineHandle spin;
};

}  // namespace Qavo::Merge

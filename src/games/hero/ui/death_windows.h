#pragma once

#include "core/data/data_offers.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/slider.h"
#include "games/hero/data/records.h"
#include "games/hero/ui/settling.h"
#include "ui/window.h"

namespace Qavo::Hero {

// The result of a run, with the ways to the wheel, the gift chest and the next run.
class WindowDeathHero : public Window {
 public:
  static void Describe(Fields<WindowDeathHero>& fields);

  void Init() override;
  void Close(float timeout = -1) override;

  Handle<Button> shareButton, playButton, getGiftButton, rollFortuneButton;
  Handle<SceneObject> getBonusButtonPlace, getBonusCaptionPlace;  // the gift is ready, or not
  Handle<SceneObject> rouleteButtonPlace, winPrizeCaptionPlace;   // a spin can be paid
  Handle<SceneObject> prizeInCaptionPlace, amountContainerPlace;  // it cannot
  Handle<Text> timeAmountText, prizeAmountText;
  Shared<RequirementTimeResource> requirementChest;  // the gift's cooldown
  // Shown while the run just over holds the best score; the flourish and the sound come once a run.
  Handle<SceneObject> newTopPlace, newTopFlourish;
  int soundNewTop = -1;

 private:
  void Initialize() override;
  void AfterShow(const Parameters& parameters) override;
  void OnFrame() override;
  const IPrice* SpinPrice() const;
  void UpdateData();
  void UpdateTimer();
  void OpenGift();
  void PlayAgain();
  void Celebrate();

  int64_t celebratedRun = -1;  // the plays count of the last run cheered
  // The window comes up where a player was tapping: at the end of a run that he played by tapping, and over
  // the continue window, whose Revive lies where Play again appears. Until it has settled it takes no clicks.
  Settling settling;
  Handle<CanvasGroup> clicks;
  ResourceRecord dataGold{kGoldId};
  Record<DataLootBox, ReferenceType::LootBox> dataRoulete{kRouletteId};
};

// Offers a revival for an ad while it counts down.
class WindowDeathContinue : public Window {
 public:
  static void Describe(Fields<WindowDeathContinue>& fields);

  void Init() override;
  void Close(float = -1) override { Window::Close(); }

  Handle<Button> showADSButton;
  Handle<Button> continueButton;  // takes a second off
  Handle<Text> timeText;
  Handle<Slider> slider;
  Shared<ReferencePriceAds> priceADS;
  int showTime = 9;  // seconds
  std::string strKeyOnFail = "caption_ads_no_available";

 private:
  void AfterShow(const Parameters& parameters) override;
  void ShowAd();
  void ShowCounter();
  Routine CountDown();

  float counter = 0;
};

}  // namespace Qavo::Hero

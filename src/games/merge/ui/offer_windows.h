#pragma once

#include "core/data/data_bonuses.h"
#include "games/merge/data/data_slots.h"
#include "games/merge/data/random_bonus.h"
#include "ui/items/item_price_view.h"
#include "ui/window.h"

namespace Qavo::Merge {

// Something to be had for an ad or for a price.
class WindowOffer : public Window {
 public:
  static void Describe(Fields<WindowOffer>& fields);
  void Init() override;

  Handle<Button> adsButton, priceButton;
  Handle<SceneObject> priceAdsPlacement, pricePlacement;

 protected:
  virtual void OnAdsButtonClick() = 0;
  virtual void OnPriceButtonClick() = 0;

  void ShowPrices(IPrice* ads, IPrice* price, UIItemType priceKind = UIItemType::ItemPriceView);
  static void RefuseAd(std::string_view id);

  // An ad may end after the window has gone.
  template <class T>
  PayCallback WhenAdEnds(void (T::*method)(bool)) {
    return [self = Handle(static_cast<T*>(this)), method](bool watched) {
      if (self) (self.Get()->*method)(watched);
    };
  }

 private:
  Handle<ItemPriceView> adsView, priceView;
};

// The offer of a flying bonus: [DataRandomBonus], or [true] to show the last one again.
class WindowRandomBonusMergeGame : public WindowOffer {
 public:
  static void Describe(Fields<WindowRandomBonusMergeGame>& fields);

  Handle<Image> icon;
  Handle<Text> textInfo, textTitle;

 private:
  void AfterShow(const Parameters& parameters) override;
  void OnAdsButtonClick() override;
  void OnPriceButtonClick() override;
  void AfterBuy(bool result);

  Handle<DataRandomBonus> dataRandomBonus;
};

// Sells a time bonus, and shows how long it has left.
class WindowSpeedBoostMergeGame : public WindowOffer {
 public:
  static void Describe(Fields<WindowSpeedBoostMergeGame>& fields);
  void Init() override;

  Handle<Image> timeProgress;
  Handle<Text> textTimer;
  std::string bonusId = "timeBonuses.speed";

 private:
  void AfterShow(const Parameters& parameters) override;
  void OnAdsButtonClick() override;
  void OnPriceButtonClick() override;
  void UpdateInfo();
  void AfterBuy(bool result);
  std::string TimeLeft() const;

  Handle<DataTimeBonus> dataTimeBonus;
};

// Offers to turn a unit that was just bought into a better one: [DataSlot].
class WindowUnitFreeUpgradeMergeGame : public WindowOffer {
 public:
  static void Describe(Fields<WindowUnitFreeUpgradeMergeGame>& fields);

  Handle<Image> oldUnitIcon, newUnitIcon;
  Handle<Text> oldUnitName, newUnitName;

 private:
  void AfterShow(const Parameters& parameters) override;
  // Taken or not, the offer then waits out its cooldown.
  void AfterHide(const Parameters& parameters) override;
  void OnAdsButtonClick() override;
  void OnPriceButtonClick() override;
  bool Upgrade(bool ads);
  DataUnit* Unit() const { return dataSlot ? dataSlot->DataUnit() : nullptr; }

  Handle<DataSlot> dataSlot;
};

// Says where gems are earned; nothing is sold. It tells the page that it returns to to show what it showed.
class WindowGemShop : public Window {
 public:
  void Close(float) override;
};

}  // namespace Qavo::Merge

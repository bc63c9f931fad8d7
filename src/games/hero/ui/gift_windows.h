#pragma once

#include "core/data/data_offers.h"
#include "engine/render/particle_system.h"
#include "games/hero/data/records.h"
#include "ui/items/ui_item.h"
#include "ui/window.h"

namespace Qavo::Hero {

// A window that gives coins. It announces them, which pays them, then shows them flying one by one into the
// header; what has not flown when it hides is shown at once.
class WindowGivingCoins : public Window {
 protected:
  void AfterHide(const Parameters& parameters) override;
  static void Announce(double amount) { Hub::Send(Message::CheckAddMoney, {amount}); }
  static Routine FlyCoins(double amount);
};

// The gift chest. Its page carries the cooldown and, if it is not the usual one, an int amount.
class WindowOpenChest : public WindowGivingCoins {
 public:
  static void Describe(Fields<WindowOpenChest>& fields);

  void Init() override;

  Handle<Button> openChestButton, closeButton;
  Handle<ParticleSystem> coins;
  Handle<Image> chestImage;
  std::vector<Shared<Sprite>> chestOpenSprites;  // the first is shut
  int goldAmount = 75;

 private:
  void AfterShow(const Parameters& parameters) override;
  void AfterHide(const Parameters& parameters) override;
  void OnOpenChest();
  Routine GiveGift();
  Routine AnimateOpening();

  Shared<RequirementTimeResource> requirementChest;
};

// One day of the daily bonus.
class ItemDailyBonus : public UIItem {
 public:
  static void Describe(Fields<ItemDailyBonus>& fields);

  // [reward, int day from 0]
  void Initialize(const Parameters& parameters) override;
  // Shows it being collected.
  void OnItemClick();

  Handle<SceneObject> opendChestIconPlace, closedChestIconPlace, selectedIconPlace, costPlace, blinckPlace;
  Handle<ParticleSystem> coinsGetEffect;
  Handle<Text> dayCaption, bonusAmountText;

 private:
  void ShowTaken(bool taken);

  LongRecord dailyCurrent{kDailyStreakId};
};

// A reward for each day in a row; a missed day starts the row again.
class WindowsDailyBonus : public WindowGivingCoins {
 public:
  static void Describe(Fields<WindowsDailyBonus>& fields);

  void Init() override;

  // One set of widgets for an upright screen, one for a wide one.
  Handle<Button> collectButtonV, collectButtonH;
  std::vector<Handle<SceneObject>> verticalItemsPlacer, horizontalItemPlacer;  // a parent for each day
  Handle<SceneObject> verticalViewPort, horizontalViewPort;
  int dailyCount = 7;

 private:
  void AfterShow(const Parameters& parameters) override;
  void OnFrame() override;
  void FitOrientation();
  void Fill(ItemList<ItemDailyBonus>& cells, const std::vector<Handle<SceneObject>>& placers) const;
  void EnableCollect(bool enabled);
  void Collect();

  LongRecord dailyCurrent{kDailyStreakId};
  LongRecord dailyDaysBefore{kDailyDayId};  // the day of the year of the last collection
  Record<DataRewardCounter, ReferenceType::RewardsCounter> dataDaily{"rewards.daily"};
  ItemList<ItemDailyBonus> itemsV, itemsH;
};

}  // namespace Qavo::Hero

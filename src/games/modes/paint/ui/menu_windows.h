#pragma once

#include "core/data/data_offers.h"
#include "games/modes/paint/data/skins.h"
#include "ui/items/ui_item.h"
#include "ui/window.h"

namespace Qavo::Paint {

// Takes a DataUnitDaubry. A skin that is not owned shows grey, under its lock.
class ItemSkinDaubry : public UIItem {
 public:
  static void Describe(Fields<ItemSkinDaubry>& fields);

  UIItemType ItemType() const override { return UIItemType::ItemObject; }
  void Initialize(const Parameters& parameters) override;

  Handle<Text> title;
  Handle<Image> icon;
  Handle<SceneObject> wornMark, lockedMark;
  Handle<DataUnitDaubry> unit;
};

// Shows what its template holds.
class ItemDailyDaubry : public UIItem {
 public:
  UIItemType ItemType() const override { return UIItemType::ItemDailyBonus; }
  void Initialize(const Parameters&) override {}
};

// True when the next step of the track can be taken now.
bool IsDue(const DataRewardCounter& daily);

// A week of rewards with today's to take. The cells show what their template holds; the window writes the
// day, the amount and the marks into their "Day", "Amount", "Today", "Taken" and lights "Burst" on the one
// taken. `total` shows what the first day's reward is paid into.
class WindowDailyDaubry : public Window {
 public:
  static void Describe(Fields<WindowDailyDaubry>& fields);

  void Init() override;

  Handle<SceneObject> root;
  Handle<Button> btnClaim;
  Handle<Text> textButton, total;
  std::string dataCounterId = "rewards.counter.daily";
  int soundGet = -1;

 private:
  void AfterShow(const Parameters& parameters) override;
  void Refresh();
  void Claim();

  Handle<DataRewardCounter> daily;
  ItemList<ItemDailyDaubry> items;
};

// A gallery of the first six skins.
class WindowSkinSelection : public Window {
 public:
  static void Describe(Fields<WindowSkinSelection>& fields);

  std::vector<Handle<ItemSkinDaubry>> items;

 private:
  void AfterShow(const Parameters& parameters) override;
};

class WindowSkinUnlockedDaubry : public Window {
 public:
  static void Describe(Fields<WindowSkinUnlockedDaubry>& fields);

  void Init() override;

  Handle<Button> btnClose;
  Handle<ItemSkinDaubry> item;

 private:
  void AfterShow(const Parameters& parameters) override;

  Page backTo = Page::None;
};

// Shrinks, and drops its rate-us button, once the player has rated the game.
class WindowSettingsDaubry : public Window {
 public:
  static void Describe(Fields<WindowSettingsDaubry>& fields);

  void Init() override;

  Handle<Rect> bgrRect;
  Handle<Button> btnClose, btnRateUs;

 private:
  void AfterShow(const Parameters& parameters) override;
};

}  // namespace Qavo::Paint

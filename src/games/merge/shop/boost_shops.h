/*
 * Two shop windows and the list items that fill them: one pair sells time warps, the other the
 * next grade of permanent bonuses. Each window holds its items in an ItemList and overrides
 * AfterShow, the step that runs once it is on show. An item receives its record as a parameter of
 * Initialize, keeps a handle to it and redraws through UpdateItem.
 */
#pragma once

#include "core/data/data_bonuses.h"
#include "core/data/data_offers.h"
#include "ui/items/item_price_view.h"
#include "ui/window.h"

namespace Qavo::Merge {

// A time warp on sale: [DataTimeWarp].
class ItemShopBoostMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemShopBoostMergeGames>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Text> warpNameText, descriptionText;
  Handle<Image> warpIcon;
  Handle<SceneObject> itemGemPricePlacer, itemRewardPricePlacer;
  Handle<Button> buyButton;
  int soundOnBuyClick = kClickSound;

 private:
  // Redraws whenever the item is enabled, so a change made while it was inactive still reaches the
  // screen.
  void OnEnabled() override { UpdateItem(); }
  void UpdateItem();
  void Buy();

  Handle<DataTimeWarp> warp;
  Handle<ItemPriceView> priceViewGemItem, priceViewRewardItem;
};

class WindowShopBoostMergeGame : public Window {
 public:
  static void Describe(Fields<WindowShopBoostMergeGame>& fields);

  Handle<SceneObject> warpElementsPlacer;

 private:
  void AfterShow(const Parameters& parameters) override;

  ItemList<> warpItems;
};

// The next grade of a bonus, with its value now and after: [DataPermanentBonus].
class ItemShopTycoonMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemShopTycoonMergeGames>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Image> unitIcon;
  Handle<Text> descriptionText, levelText, amountFromText, amountToText, buttonBuyText, saleText;
  Handle<SceneObject> arrowPlacer, itemPricePlacer;
  Handle<Button> buyButton;

 private:
  void OnEnabled() override { UpdateItem(); }
  void UpdateItem();

  // A single record despite the plural name; the item shows this one bonus before and after its
  // next grade.
  Handle<DataPermanentBonus> bonuses;
  Handle<ItemPriceView> priceViewVerticalItem;
};

// Sells the bonuses whose place is Boosts.
class WindowShopTycoonMergeGame : public Window {
 public:
  static void Describe(Fields<WindowShopTycoonMergeGame>& fields);

  Handle<SceneObject> othersElementsPlacer;

 private:
  void AfterShow(const Parameters& parameters) override;

  ItemList<> bonusItems;
};

}  // namespace Qavo::Merge

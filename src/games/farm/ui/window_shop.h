#pragma once

#include "engine/widgets/toggle.h"
#include "games/farm/ui/item_shop.h"
#include "games/farm/ui/window_farm.h"

namespace Qavo::Farm {

// The shop. An int in the page request picks the tab, counted back from the last.
class WindowShopFarm : public WindowFarm {
 public:
  static void Describe(Fields<WindowShopFarm>& fields);
  void Init() override;

  // One of each for every tab. A tab's kind is the id of a currency, or "home".
  std::vector<Handle<SceneObject>> itemsParent;
  std::vector<Handle<Toggle>> toggles;
  std::vector<std::string> resources;
  // The farmer's word on the home tab: the first key until a farmhand is hired, then the second.
  Handle<Text> advice;
  std::vector<std::string> adviceKeys;

 private:
  void AfterShow(const Parameters& parameters) override;
  void UpdateUI();
  void UpdateItems(const ShopRows& rows);

  std::vector<std::vector<Handle<ItemShop>>> items;
  int currentTab = 4;
};

// Asks before gems are spent: [the page that asks, ShopItemData].
class WindowPurchaseConfirm : public WindowFarm {
 public:
  static void Describe(Fields<WindowPurchaseConfirm>& fields);
  void Init() override;

  Handle<Button> btnAction;
  Handle<Image> icon;
  Handle<Text> title, price;
  int soundBuy = -1;

 private:
  void AfterShow(const Parameters& parameters) override;
  void Action();

  Shared<ShopItemData> data;
};

}  // namespace Qavo::Farm

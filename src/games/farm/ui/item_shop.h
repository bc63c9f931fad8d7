#pragma once

#include "games/farm/data/shop_item_data.h"
#include "ui/items/ui_item.h"

namespace Qavo::Farm {

// Shows and sells one offer, in the shop or among the loot boxes. It is reused for other offers, often in the
// middle of its own click.
class ItemShop : public UIItem {
 public:
  static void Describe(Fields<ItemShop>& fields);
  static Color GetColor(std::string_view resourceId, bool frame, bool header);

  void Init() override;
  // [Page, ShopItemData]
  void Initialize(const Parameters& parameters) override;

  Handle<Button> button;
  Handle<Text> title, text, price, textBoxesCount;
  Handle<Text> textBloxker;  // stands in for the button while an earlier grade is unbought
  Handle<Image> background, frame, header;
  Handle<Image> icon, shadowIcon, iconPrice, iconBoxesCount, automationIcon;
  Handle<SceneObject> crown;
  int soundClick = -1;

 private:
  void InitShopItem();
  void LayOutIcon();
  std::string BonusText(const std::string& pattern) const;
  void ShowPrice();
  void UpdateButton();
  void OnClick();
  void BuyBox(ShopItemData& row);
  bool Sells(std::string_view actionId) const {
    return data->action && data->action->referenceId == actionId;
  }
  bool IsAutomation() const {
    return data->bonus && data->bonus->referenceId.starts_with("pBonus.automation.");
  }

  Shared<ShopItemData> data;
  Page page = Page::Shop;
  Vec2 pricePosition{0}, iconPosition{0};  // the template's
};

}  // namespace Qavo::Farm

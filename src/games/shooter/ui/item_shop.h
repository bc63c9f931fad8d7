#pragma once

#include "battle/entities/entity_types.h"
#include "games/shooter/ui/placement.h"
#include "ui/items/ui_item.h"

namespace Qavo::Shooter {

// A cell of the shop's list, made from [index, shop entity]. It tells the hub what the player does with it.
class ItemShop : public UIItem, public Sender {
 public:
  static void Describe(Fields<ItemShop>& fields);

  void Initialize(const Parameters& parameters) override;
  void Move(int index) override { MoveInRow(*this, index); }

  void ResetIcons();
  void SetShopItemStateIcon(IShopEntity& shown);
  void SetCurrentBorder(bool bordered) { SetVisible(iconBorder, bordered); }
  void ResetNewStatus() { SetVisible(iconNewOpen, false); }
  void Active(bool enable) { Owner()->SetActive(enable); }
  void ToFirst() { Owner()->SetAsFirstSibling(); }

  void OnClick();
  void Buy() { Event(Message::ItemShopBuy, {this}); }
  void Select() { Event(Message::ItemShopSelect, {this}); }
  // A double click in one tap, for the button of an owned entity.
  void Equip();

  Handle<IShopEntity> entity;
  ItemShopType itemShopType = ItemShopType::ItemEmpty;
  bool isScroolItem = false;

  Handle<Text> title, price, level;
  Handle<Image> icon;
  Handle<Button> buttonBuy;
  Handle<SceneObject> iconLocked, iconSelected, iconBorder, iconNewOpen, iconNonMoney, iconBuy, iconBought;
  float doubleClickTime = 0.5f;  // seconds

 private:
  void ShowPrice(IShopEntity& shown);

  RoutineHandle clicked;  // runs while a second click would be a double one
};

}  // namespace Qavo::Shooter

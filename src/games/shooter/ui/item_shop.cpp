/*
 * Draws one cell of the shop's list from its entity and turns the player's taps into hub messages
 * that carry the cell itself. Initialize has to come first, since it sets the entity and the ID by
 * which the shop finds the cell. What a tap leads to is left to the listeners.
 */
#include "games/shooter/ui/item_shop.h"

#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "games/shooter/data/shop_entity.h"
#include "games/shooter/ui/set_key.h"
#include "ui/hub.h"

namespace Qavo::Shooter {

void ItemShop::Describe(Fields<ItemShop>& fields) {
  fields.Base<UIItem>()
      .Optional("title", &ItemShop::title)
      .Optional("price", &ItemShop::price)
      .Optional("level", &ItemShop::level)
      .Optional("icon", &ItemShop::icon)
      .Optional("buttonBuy", &ItemShop::buttonBuy)
      .Optional("iconLocked", &ItemShop::iconLocked)
      .Optional("iconSelected", &ItemShop::iconSelected)
      .Optional("iconBorder", &ItemShop::iconBorder)
      .Optional("iconNewOpen", &ItemShop::iconNewOpen)
      .Optional("iconNonMoney", &ItemShop::iconNonMoney)
      .Optional("iconBuy", &ItemShop::iconBuy)
      .Optional("iconBought", &ItemShop::iconBought)
      .Optional("doubleClickTime", &ItemShop::doubleClickTime)
      .Operation("OnClick", &ItemShop::OnClick)
      .Operation("Buy", &ItemShop::Buy)
      .Operation("Select", &ItemShop::Select)
      .Operation("Equip", &ItemShop::Equip);
}

void ItemShop::Initialize(const Parameters& parameters) {
  entity = parameters.Get<IShopEntity>();
  // A cell without an entity stops here and does not start listening to the hub.
  if (!entity) return Log::Error("{} has no entity", Description());
  Move(Int(parameters));
  id = entity->ID();
  itemShopType = entity->GetItemShopType();
  SetKey(title, entity->Title());
  SetSprite(icon, ShopIconOf(*entity));
  Hub::ListenTo(this);
}

void ItemShop::ResetIcons() {
  // The new mark is left out, so it survives a redraw until ResetNewStatus. The border is
  // included, so whoever redraws a cell in focus has to set it again.
  for (SceneObject* mark : {iconLocked, iconSelected, iconBought, iconNonMoney, iconBuy, iconBorder})
    SetVisible(mark, false);
  SetVisible(buttonBuy, false);
  SetText(price, "");
}

void ItemShop::SetShopItemStateIcon(IShopEntity& shown) {
  ResetIcons();
  if (shown.IsNew()) SetVisible(iconNewOpen, true);
  switch (shown.State()) {
    case ItemShopState::Locked:
      SetVisible(iconLocked, true);
      SetText(level, std::to_string(shown.Level()));
      return ShowPrice(shown);
    case ItemShopState::Priced: return ShowPrice(shown);
    case ItemShopState::Selected: return SetVisible(iconSelected, true);
    case ItemShopState::Available: SetText(price, Translate("iSelect")); return SetVisible(iconBought, true);
  }
}

void ItemShop::ShowPrice(IShopEntity& shown) {
  // Locked entities come through here too, so the button can be visible yet unusable.
  const bool canBuy = shown.IsBuyAvailable();
  SetVisible(buttonBuy, true);
  if (buttonBuy) buttonBuy->interactable = canBuy;
  SetVisible(canBuy ? iconBuy : iconNonMoney, true);
  // Grouped as the balance is.
  const Cost& cost = shown.GetCost();
  // Shows the first currency of the cost. The empty test guards front(), which is undefined on an
  // empty list.
  SetText(price, cost.valutas.empty()
                     ? ""
                     : Format("{0} {1}", ToFormatNumberSimple(cost.valutas.front().value), Translate("iui")));
}

void ItemShop::OnClick() {
  // The timer does nothing when it ends; that it still runs is what marks a double click. With 0.5
  // seconds, taps at 0, 0.3 and 0.6 give a click, a double click and a click, since the second tap
  // stops the timer.
  if (clicked) {
    clicked.Stop();
    Event(Message::ItemDoubleClick, {this});
    Log::Info("[ItmShop] DoubleClick! + {}", Owner()->name);
  } else {
    clicked = After(doubleClickTime, [] {});
  }
  // A second tap sends this as well, after the double click.
  Event(Message::ItemShopClick, {this});
}

void ItemShop::Equip() {
  // Keeps the order of a real second tap: the action first, then the click that refreshes the
  // details.
  Event(Message::ItemDoubleClick, {this});
  Event(Message::ItemShopClick, {this});
}

}  // namespace Qavo::Shooter

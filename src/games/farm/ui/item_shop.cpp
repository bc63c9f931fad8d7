/*
 * Fills a reusable shop card from one offer and carries out its purchase. Initialize swaps the
 * offer and InitShopItem repaints everything that depends on it, so nothing may be left over from
 * the offer before. The button follows the balance of the resource the offer costs. A click buys
 * directly in the shop, while among the crops it goes through BuyBox, which may also open a box.
 */
#include "games/farm/ui/item_shop.h"

#include "core/data/payer.h"
#include "core/formats/time_format.h"
#include "games/farm/data/loot_boxes.h"
#include "games/farm/data/plants.h"
#include "games/farm/ui/window_farm.h"

namespace Qavo::Farm {

void ItemShop::Describe(Fields<ItemShop>& fields) {
  fields.Base<UIBase>()
      .Required("button", &ItemShop::button)
      .Required("title", &ItemShop::title)
      .Required("text", &ItemShop::text)
      .Required("price", &ItemShop::price)
      .Required("textBoxesCount", &ItemShop::textBoxesCount)
      .Required("textBloxker", &ItemShop::textBloxker)
      .Required("background", &ItemShop::background)
      .Required("frame", &ItemShop::frame)
      .Required("header", &ItemShop::header)
      .Required("icon", &ItemShop::icon)
      .Required("shadowIcon", &ItemShop::shadowIcon)
      .Required("iconPrice", &ItemShop::iconPrice)
      .Required("iconBoxesCount", &ItemShop::iconBoxesCount)
      .Required("automationIcon", &ItemShop::automationIcon)
      .Required("crown", &ItemShop::crown)
      .Optional("soundClick", &ItemShop::soundClick);
}

Color ItemShop::GetColor(std::string_view resourceId, bool frame, bool header) {
  const auto pick = [&](uint32_t ofFrame, uint32_t ofHeader, uint32_t ofBackground) {
    // The frame wins if both flags are set; with neither, the background colour is returned.
    return Color::Rgb(frame ? ofFrame : header ? ofHeader : ofBackground);
  };
  if (resourceId == kGold) return pick(0x442C00, 0xB47E1E, 0xFFB22A);
  if (resourceId == kSeeds) return pick(0x0D2D0A, 0x237C42, 0x33B05D);
  if (resourceId == kGems) return pick(0x00243D, 0x004F87, 0x0070BF);
  return {};
}

void ItemShop::Init() {
  UIItem::Init();
  // Added here rather than in Initialize, which runs again for each new offer and would stack up
  // handlers.
  button->onClick.Add(this, &ItemShop::OnClick);
}

void ItemShop::Initialize(const Parameters& parameters) {
  if (data) {
    // Must happen while data still points to the old offer, or the card would go on listening to a
    // resource it no longer shows.
    data->resource->OnChangedItem.Remove(this);
  } else {
    // Read on first use only, since LayOutIcon and ShowPrice move both objects afterwards.
    pricePosition = price->GetRect().AnchoredPosition();
    iconPosition = icon->GetRect().AnchoredPosition();
  }
  page = parameters.Get<Page>();
  data = parameters.Get<Shared<ShopItemData>>();
  Owner()->name = data->design->id;
  InitShopItem();
}

void ItemShop::InitShopItem() {
  SetSprite(icon, data->Icon());
  LayOutIcon();
  // The title and the text have keys of their own, both derived from the offer's name key.
  title->text = Translate(Sibling(data->design->name, "name", "title"));
  const std::string pattern = Translate(Sibling(data->design->name, "name", "text"));
  if (data->bonus) text->text = BonusText(pattern);
  if (data->action) text->text = pattern;
  if (data->timeWarp)
    text->text =
        Format(pattern, LongTime(static_cast<double>(data->timeWarp->Reference()->reward->seconds), 1));

  // Grades sell in order: with grade 2 owned, only level 3 can be bought. An offer without a bonus
  // has no such order.
  const bool isNext = !data->bonus || data->grade->level == data->bonus->grade + 1;
  const bool waits = data->WaitsForAFarmhand();
  SetVisible(button, isNext && !waits);
  SetVisible(textBloxker, !isNext || waits);
  textBloxker->text = Translate(waits ? "shop_needsFarmhand" : "shop_later");
  SetVisible(automationIcon, IsAutomation());
  // The && keeps the shadow sprite from being requested for other offers, and SetSprite's result
  // hides the shadow when it reports failure.
  SetVisible(shadowIcon, IsAutomation() && SetSprite(shadowIcon, Sibling(data->Icon(), "icon", "shadow")));
  SetVisible(crown, data->design->id == kPermanentBonus);
  SetVisible(iconBoxesCount, Sells(kBoxPackOffer) || Sells(kFreeBoxOffer));
  if (Sells(kBoxPackOffer)) textBoxesCount->text = ToText(data->action->Reference()->reward->amount);
  if (Sells(kFreeBoxOffer)) textBoxesCount->text = std::to_string(Player::LootBoxes()->owned);
  ShowPrice();

  background->color = GetColor(data->ResourceID(), false, false);
  frame->color = GetColor(data->ResourceID(), true, false);
  header->color = GetColor(data->ResourceID(), false, true);
}

void ItemShop::LayOutIcon() {
  // Special offers show the header and keep the icon at the template's place, at size 280; the
  // others move it to the middle.
  const bool special = data->ResourceID() == kGems || (page == Page::Crops && !Sells(kSingleBoxOffer));
  SetVisible(header, special);
  for (const auto& image : {icon, shadowIcon}) {
    image->GetRect().SetSizeDelta(Vec2(special || IsAutomation() ? 280 : 320));
    image->GetRect().SetAnchoredPosition(special ? iconPosition : Vec2(0, IsAutomation() ? 70 : 55));
  }
}

std::string ItemShop::BonusText(const std::string& pattern) const {
  const std::string& id = data->bonus->referenceId;
  const float count = data->grade->settings->Get(SettingName::Count)->current;
  if (data->plant) {
    const std::string plant = Translate(Sibling(data->plant->Reference()->name, "name", "text"));
    // A profit bonus names the plant and its factor, so a count of 3 reads "3X". Other plant
    // bonuses name only the plant.
    return id.find("slot.profits.") != std::string::npos ? Format(pattern, plant, ToText(count) + "X")
                                                         : Format(pattern, plant);
  }
  if (id == kSeedsProfitsBonus)
    return Format(pattern, GetLocatizedInclination(TruncateToInt(count), "count", true));
  if (id == kSeedsBonus || id == kSeedsPercentBonus) return Format(pattern, ToText(count));
  if (id == kPermanentBonus)
    return Format(pattern, ToText(count), ToText(data->grade->settings->Get(SettingName::Mass)->current));
  return pattern;
}

void ItemShop::ShowPrice() {
  const bool free = Sells(kFreeBoxOffer);
  price->text = free ? Translate("stuff_free") : Short(data->price->GetAmount(payer));
  // The position is set in both cases because the card may have shown a free box just before.
  price->GetRect().SetAnchoredPosition(free ? Vec2(0, 5) : pricePosition);
  SetVisible(iconPrice, !free);
  SetSprite(iconPrice, data->price->Icon());
  Watch(data->resource, &ItemShop::UpdateButton);
}

void ItemShop::UpdateButton() { button->interactable = Sells(kFreeBoxOffer) || data->EnoughMoney(); }

void ItemShop::OnClick() {
  // Holds the offer for the whole click: buying can give this card another one, which replaces
  // data while the purchase still runs.
  const Shared<ShopItemData> row = data;
  const bool asksFirst = page == Page::Shop && row->ResourceID() == kGems;
  if (page == Page::Crops) BuyBox(*row);
  if (page == Page::Shop) row->Buy(payer, false);
  if (!asksFirst) PlaySound(soundClick);
}

void ItemShop::BuyBox(ShopItemData& row) {
  const Handle<DataLootBoxesFarm> boxes = Player::LootBoxes();
  // A reference into the row's design, valid because OnClick keeps the row alive.
  const std::string& offer = row.design->id;
  if (offer == kFreeBoxOffer) {
    // A free box comes out of the owned store; with none there, the click opens nothing.
    if (boxes->owned > 0) boxes->Get(kCommonBox)->Buy(payer, false);
    return;
  }
  // A pack only adds to the store; a single box and a golden one open at once.
  if (!row.Buy(payer, true) || offer == kBoxPackOffer) return;
  const bool golden = offer == kGoldenBoxOffer;
  boxes->OneBought(golden);
  boxes->Get(golden ? kGoldenBox : kCommonBox)->Buy(payer, false);
}

}  // namespace Qavo::Farm

/*
 * Fills two shop windows, one with time warps and one with permanent bonuses, an item for each
 * record on offer. A window passes the record to the item as its parameter; Initialize keeps it
 * and sets up the watching that calls UpdateItem. Pressing a buy button charges nothing here: the
 * item sends ItemShopBuy with the record's type and id, and leaves the purchase to whoever handles
 * that message.
 */
#include "games/merge/shop/boost_shops.h"

#include "core/data/payer.h"
#include "core/formats/text_format.h"
#include "games/merge/ui/screen_helpers.h"
#include "ui/hub.h"

namespace Qavo::Merge {
namespace {

// Only the first setting of a grade is shown; a grade without settings reads 0%.
std::string PercentOf(const ReferenceBonusGrade& grade) {
  return (grade.settings->items.empty() ? "0" : grade.settings->items.front()->ToPercent()) + "%";
}

}  // namespace

void ItemShopBoostMergeGames::Describe(Fields<ItemShopBoostMergeGames>& fields) {
  using Self = ItemShopBoostMergeGames;
  fields.Base<UIBase>()
      .Optional("warpNameText", &Self::warpNameText)
      .Optional("descriptionText", &Self::descriptionText)
      .Optional("warpIcon", &Self::warpIcon)
      .Required("itemGemPricePlacer", &Self::itemGemPricePlacer)
      .Required("itemRewardPricePlacer", &Self::itemRewardPricePlacer)
      .Required("buyButton", &Self::buyButton)
      .Optional("soundOnBuyClick", &Self::soundOnBuyClick);
}

void ItemShopBoostMergeGames::Initialize(const Parameters& parameters) {
  // The parameter is required: the warp is dereferenced on the next line.
  warp = parameters.Get<DataTimeWarp>();
  Owner()->name = warp->referenceId;
  OnPress(buyButton, &ItemShopBoostMergeGames::Buy, -1);
  // Separate from Buy, so the sound belongs to the press and is heard even when Buy only leads to
  // the gem shop.
  buyButton->onClick.Add(this, [this] { PlaySound(soundOnBuyClick); });
  Watch(warp, &ItemShopBoostMergeGames::UpdateItem);
}

void ItemShopBoostMergeGames::UpdateItem() {
  if (!warp) return;
  // Reference() needs no check, because WindowShopBoostMergeGame makes items only for warps that
  // have one.
  const ReferenceTimeWarp& design = *warp->Reference();
  SetSprite(warpIcon, design.Icon());
  SetText(warpNameText, Translate(design.name));
  SetText(descriptionText, Translate(design.description));
  if (!design.price) Log::Error("Can not get gem price for{}! Gem Price is Null", warp->id);
  if (!design.reward) Log::Error("Can not get gold price for{}! Reward Price is Null", warp->id);
  ShowPrice(priceViewGemItem, UIItemType::ItemPriceView, itemGemPricePlacer, design.price.get());
  ShowPrice(priceViewRewardItem, UIItemType::ItemPriceView, itemRewardPricePlacer, design.reward.get());
}

void ItemShopBoostMergeGames::Buy() {
  const ReferenceTimeWarp& design = *warp->Reference();
  // A missing price is treated like one that the payer cannot meet: the gem shop opens and no
  // purchase is sent.
  if (!design.price || !design.price->Check(payer)) {
    return Hub::ShowPage(Page::GemShop, Page::BoostShop);
  }
  // Sent before the page opens, so a subscriber that acts at once has finished by then.
  Hub::Send(Message::ItemShopBuy, {ReferenceType::TimeWarps, warp->referenceId});
  Hub::ShowPage(Page::CongratulationBoost, design.reward, Page::BoostShop);
}

void WindowShopBoostMergeGame::Describe(Fields<WindowShopBoostMergeGame>& fields) {
  fields.Base<Window>().Required("warpElementsPlacer", &WindowShopBoostMergeGame::warpElementsPlacer);
}

void WindowShopBoostMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  ShowShopResources();
  const auto* warps = GetDatas<DataTimeWarps>(ReferenceType::TimeWarps);
  // Items are made once and kept for later shows. If the records are not there yet, the list stays
  // empty and the next show tries again.
  if (!warpItems.empty() || !warps) return;
  for (DataTimeWarp* warp : warps->Records()) {
    if (warp->Reference()) warpItems.Add(UIItemType::ItemShopBoost, warpElementsPlacer, {warp});
  }
}

void ItemShopTycoonMergeGames::Describe(Fields<ItemShopTycoonMergeGames>& fields) {
  using Self = ItemShopTycoonMergeGames;
  fields.Base<UIBase>()
      .Optional("unitIcon", &Self::unitIcon)
      .Optional("descriptionText", &Self::descriptionText)
      .Optional("levelText", &Self::levelText)
      .Optional("amountFromText", &Self::amountFromText)
      .Optional("amountToText", &Self::amountToText)
      .Optional("buttonBuyText", &Self::buttonBuyText)
      .Optional("saleText", &Self::saleText)
      .Optional("arrowPlacer", &Self::arrowPlacer)
      .Required("itemPricePlacer", &Self::itemPricePlacer)
      .Required("buyButton", &Self::buyButton);
}

void ItemShopTycoonMergeGames::Initialize(const Parameters& parameters) {
  bonuses = parameters.Get<DataPermanentBonus>();
  Owner()->name = bonuses->referenceId;
  OnPress(
      buyButton,
      [this] {
        Hub::Send(Message::ItemShopBuy, {ReferenceType::PermatentBonuses, bonuses->referenceId});
      },
      -1);
  // Resources are watched as well as the bonuses, because a change of balance can make the next
  // grade affordable and so switch the buy button.
  for (const ReferenceType source : {ReferenceType::PermatentBonuses, ReferenceType::Resources}) {
    Watch(GetDatas(source), &ItemShopTycoonMergeGames::UpdateItem);
  }
}

void ItemShopTycoonMergeGames::UpdateItem() {
  if (!bonuses || !ActiveAndEnabled()) return;
  const ReferenceBonusGrade* current = bonuses->CurrentGrade();
  const ReferenceBonusGrade* next = bonuses->NextGrade();
  // The next grade is the one on offer; at the top grade the current one stands in. With grade 2
  // owned out of 3, the item shows level 3 and the step from grade 2's percentage to grade 3's.
  // With neither grade there is nothing to draw.
  const ReferenceBonusGrade* shown = next ? next : current;
  if (!shown) return;
  SetSprite(unitIcon, shown->Icon());
  SetText(descriptionText, shown->Name());
  SetText(saleText, "0%");
  SetText(levelText, fmt::format("{} {}", Translate("c_level_full"), shown->level));
  // Blank while no grade is owned, since there is no percentage to start from.
  SetText(amountFromText, current ? PercentOf(*current) : "");
  SetText(amountToText, PercentOf(*shown));

  // Null at the top grade. That one value then disables the button, switches its label to
  // c_max_level and hides the price, the arrow and the target percentage.
  IPrice* price = next ? next->price.get() : nullptr;
  ShowPrice(priceViewVerticalItem, UIItemType::ItemPriceTycoonView, itemPricePlacer, price);
  buyButton->interactable = price && price->Check(payer);
  SetText(buttonBuyText, Translate(price ? "c_level_up" : "c_max_level"));
  SetVisible(itemPricePlacer, price);
  SetVisible(arrowPlacer, price);
  SetVisible(amountToText, price);
}

void WindowShopTycoonMergeGame::Describe(Fields<WindowShopTycoonMergeGame>& fields) {
  fields.Base<Window>().Required("othersElementsPlacer", &WindowShopTycoonMergeGame::othersElementsPlacer);
}

void WindowShopTycoonMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  ShowShopResources();
  const auto* design = GetRefs<ReferencePermanentBonuses>(ReferenceType::PermatentBonuses);
  if (!bonusItems.empty() || !design) return;
  // Walks the design rather than the saved records, which gives the sorted order and access to the
  // place that decides whether a bonus belongs in this window.
  for (const ReferencePermanentBonus* bonus : design->Sorted()) {
    // Data() must not be null, because the item dereferences the record as soon as it is
    // initialized.
    if (bonus->place == BonusPlace::Boosts && bonus->Data()) {
      bonusItems.Add(UIItemType::ItemShopTycoon, othersElementsPlacer, {bonus->Data()});
    }
  }
}

}  // namespace Qavo::Merge

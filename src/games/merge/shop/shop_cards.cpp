/*
 * Draws the shop's cards for units and bonus grades, and the small view of a unit level that is
 * still required. The cards keep handles to live records and redraw in UpdateItem when they are
 * enabled or something they watch changes, so they need no answer from a purchase. A press either
 * sends ItemShopBuy through the hub or calls one of the callbacks handed over in Initialize, when
 * the price can't be paid or the board is full.
 */
#include "games/merge/shop/shop_cards.h"

#include "core/data/payer.h"
#include "core/formats/text_format.h"
#include "games/merge/data/data_slots.h"
#include "games/merge/data/ids.h"
#include "games/merge/ui/news_windows.h"
#include "games/merge/ui/screen_helpers.h"
#include "ui/hub.h"

namespace Qavo::Merge {

void ItemRequirementViewMergeGames::Describe(Fields<ItemRequirementViewMergeGames>& fields) {
  fields.Base<UIBase>()
      .Optional("levelText", &ItemRequirementViewMergeGames::levelText)
      .Optional("unitIcon", &ItemRequirementViewMergeGames::unitIcon);
}

void ItemRequirementViewMergeGames::Initialize(const Parameters& parameters) {
  const RequirementUnitLevel& requirement = *parameters.Get<RequirementUnitLevel>();
  // A level that no unit has leaves the name and icon untouched, but its number is still written
  // below.
  if (const ReferenceUnit* unit = UnitOfLevel(requirement.unitLevel)) {
    Owner()->name = fmt::format("{}[{}]", itemType, unit->id);
    SetSprite(unitIcon, requirement.Icon());
  }
  SetValue(std::to_string(requirement.unitLevel));
}

void ItemShopUnitMergeGames::Describe(Fields<ItemShopUnitMergeGames>& fields) {
  using Self = ItemShopUnitMergeGames;
  // The Optional parts are reached only through SetText, SetSprite and SetVisible. Parts that the
  // code dereferences directly, such as btnBackImage and buttonBuy, are Required; keep that split
  // when adding one.
  fields.Base<UIBase>()
      .Optional("unitName", &Self::unitName)
      .Optional("levelText", &Self::levelText)
      .Optional("saleText", &Self::saleText)
      .Optional("unitIcon", &Self::unitIcon)
      .Optional("backImage", &Self::backImage)
      .Required("btnBackImage", &Self::btnBackImage)
      .Optional("imageRequirement", &Self::imageRequirement)
      .Required("imgGoldPriceButton", &Self::imgGoldPriceButton)
      .Required("imgGemPriceButton", &Self::imgGemPriceButton)
      .Required("imgADSPriceButton", &Self::imgADSPriceButton)
      .Required("imgUnavailableButton", &Self::imgUnavailableButton)
      .Optional("saleIcon", &Self::saleIcon)
      .Optional("levelcontainer", &Self::levelcontainer)
      .Required("charactersPlacer", &Self::charactersPlacer)
      .Required("buyButtonPlacer", &Self::buyButtonPlacer)
      .Required("buttonBuy", &Self::buttonBuy);
}

void ItemShopUnitMergeGames::Initialize(const Parameters& parameters) {
  unitData = parameters.Get<DataUnit>();
  onShowDelegate = parameters.Get<ShowNoSlotCaptionDelegate>();
  openGemShop = parameters.Get<OpenGemShopWindow>();
  id = static_cast<int>(unitData->buyNumber);
  Owner()->name = unitData->referenceId;
  OnPress(buttonBuy, &ItemShopUnitMergeGames::Buy, -1);
  // Two triggers are needed: the unit's own record for ownership, and the resources because the
  // button depends on what the player can pay.
  unitData->OnChangedItem.Add(this, &ItemShopUnitMergeGames::UpdateItem);
  Watch(GetDatas(ReferenceType::Resources), &ItemShopUnitMergeGames::UpdateItem);
}

void ItemShopUnitMergeGames::UpdateItem() {
  // An inactive card skips the work when resources change. OnEnabled redraws it when it comes
  // back, for instance when scrolled into view.
  if (!unitData || !ActiveAndEnabled()) return;
  const ReferenceUnit& unit = *unitData->Reference();
  const bool known = unitData->ownNumber > 0;
  const bool onSale = unit.requirement->Check(payer);
  SetText(levelText, std::to_string(unit.level));
  SetText(unitName, known ? Translate(unit.name) : "??????");
  SetSprite(unitIcon, unit.GetIcon(known || onSale ? "slot" : "hidden"));
  SetVisible(backImage, known);
  if (known) SetSprite(backImage, unit.GetIcon("back"));
  SetVisible(levelcontainer, known);
  SetVisible(saleIcon, !unitData->Bonus().empty());
  SetText(saleText, unitData->Bonus());
  // The button shows either a price or a requirement; each method first removes the view of the
  // other.
  onSale ? ShowOffer(*unit.GetPrice(payer)) : ShowRequirement(*unit.requirement);
  // This runs on every resource change, so the bars are rebuilt only when there are none yet or
  // when known has flipped. A unit that isn't known passes null in place of its values.
  if (charDescriptors.empty() || known != charsIsRedrawn) {
    ShowUnitBars(charDescriptors, charactersPlacer, known ? &unit : nullptr);
    charsIsRedrawn = known;
  }
}

void ItemShopUnitMergeGames::ShowOffer(IPrice& price) {
  // The handle is cleared before the view is destroyed, so ShowRequirement sees null and creates a
  // new one if it is needed again.
  if (requirementView) std::exchange(requirementView, nullptr)->DestroySelf();
  ShowPrice(priceView, UIItemType::ItemPriceViewUnit, buyButtonPlacer, &price);
  const bool inGems = price.ResourceId() == kGems, byAd = price.ResourceId() == kAds;
  // An ad counts as payable here without a check; Buy makes the check on the press. A gem price
  // keeps its own sprite and stays pressable even when too high, because the press then leads to
  // the gem shop. For other resources, a price of 500 with 300 held gives the unavailable sprite
  // and a dead button.
  const bool payable = byAd || price.Check(payer);
  btnBackImage->sprite = inGems    ? imgGemPriceButton
                         : byAd    ? imgADSPriceButton
                         : payable ? imgGoldPriceButton
                                   : imgUnavailableButton;
  buttonBuy->interactable = payable || inGems;
}

void ItemShopUnitMergeGames::ShowRequirement(RequirementUnitLevel& requirement) {
  if (priceView) std::exchange(priceView, nullptr)->DestroySelf();
  // The view takes its level when it is created, so later calls refresh only the icon and the
  // button.
  if (!requirementView)
    requirementView = Create(UIItemType::ItemRequirement, buyButtonPlacer, {&requirement});
  SetSprite(imageRequirement, requirement.Icon());
  btnBackImage->sprite = imgUnavailableButton;
  buttonBuy->interactable = false;
}

void ItemShopUnitMergeGames::Buy() {
  const IPrice& price = *unitData->Reference()->GetPrice(payer);
  // The card may still be showing an ad that has since run out; the price behind it was never agreed to.
  if (!priceView || priceView->price.get() != &price) return UpdateItem();
  // Payment is tested before space: a player short of gems goes to the gem shop even if the board
  // is full. Nothing is sent unless both tests pass.
  if (!price.Check(payer)) {
    if (price.ResourceId() == kGems) openGemShop();
  } else if (!Board()->GetFree()) {
    onShowDelegate();
  } else {
    Hub::Send(Message::ItemShopBuy, {ReferenceType::Units, unitData->referenceId});
    UpdateItem();
  }
}

void ItemShopOthersMergeGames::Describe(Fields<ItemShopOthersMergeGames>& fields) {
  using Self = ItemShopOthersMergeGames;
  fields.Base<UIBase>()
      .Optional("unitName", &Self::unitName)
      .Optional("descriptionText", &Self::descriptionText)
      .Optional("ownedText", &Self::ownedText)
      .Optional("saleText", &Self::saleText)
      .Optional("unitIcon", &Self::unitIcon)
      .Required("buttonBuy", &Self::buttonBuy)
      .Required("buttonContextPlacer", &Self::buttonContextPlacer)
      .Optional("imageLock", &Self::imageLock)
      .Optional("imageOwned", &Self::imageOwned);
}

void ItemShopOthersMergeGames::Initialize(const Parameters& parameters) {
  referenceGrade = parameters.Get<ReferenceBonusGrade>();
  bonusData = parameters.Get<DataPermanentBonus>();
  openExchangeWindow = parameters.Get<OpenExchangeWindowFromShop>();
  Owner()->name = fmt::format("ItemShopOthers[{}]", referenceGrade->id);
  SetSprite(unitIcon, referenceGrade->Icon());
  OnPress(buttonBuy, &ItemShopOthersMergeGames::Buy, -1);
  Watch(bonusData, &ItemShopOthersMergeGames::UpdateItem);
}

void ItemShopOthersMergeGames::UpdateItem() {
  if (!bonusData) return;
  SetText(unitName, referenceGrade->Name());
  SetText(descriptionText, referenceGrade->Description());
  SetText(ownedText, Translate("lbl_owned"));
  SetText(saleText, Translate("0%"));
  // With the bonus at grade 2, the cells of levels 1 and 2 are owned, 3 is next, and 4 and above
  // are locked.
  const bool owned = bonusData->grade >= referenceGrade->level;
  const bool next = referenceGrade->level - 1 == bonusData->grade;
  SetVisible(imageOwned, owned);
  SetVisible(imageLock, !owned && !next);
  SetVisible(buttonBuy, owned || next);
  // An owned cell keeps its button visible but dead. Requiring a price as well is what lets Buy
  // dereference it without a test.
  buttonBuy->interactable = next && referenceGrade->price;
  if (next)
    ShowPrice(buttonBuyItem, UIItemType::ItemPriceViewUnit, buttonContextPlacer, referenceGrade->price.get());
  SetVisible(buttonBuyItem, next);
}

void ItemShopOthersMergeGames::Buy() {
  // The message names the bonus, not the grade, so it matches this cell only because just the next
  // grade's button can be pressed.
  if (!referenceGrade->price->Check(payer)) return openExchangeWindow();
  Hub::Send(Message::ItemShopBuy, {ReferenceType::PermatentBonuses, bonusData->referenceId});
}

}  // namespace Qavo::Merge

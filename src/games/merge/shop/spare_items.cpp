/*
 * Two list items: a cell that offers one bonus grade for its price, and an icon with a translated
 * caption. The cell is given a grade but not the bonus record it belongs to, so a press searches
 * the records for the owner before sending ItemShopBuy.
 */
#include "games/merge/shop/spare_items.h"

#include "core/data/data_bonuses.h"
#include "core/data/payer.h"
#include "core/formats/text_format.h"
#include "games/merge/ui/screen_helpers.h"
#include "ui/hub.h"

namespace Qavo::Merge {

void ItemBoostShopMergeGames::Describe(Fields<ItemBoostShopMergeGames>& fields) {
  using Self = ItemBoostShopMergeGames;
  fields.Base<UIBase>()
      .Optional("unitName", &Self::unitName)
      .Optional("descriptionText", &Self::descriptionText)
      .Optional("unitIcon", &Self::unitIcon)
      .Required("buttonBuy", &Self::buttonBuy)
      .Required("buttonContextPlacer", &Self::buttonContextPlacer);
}

void ItemBoostShopMergeGames::Initialize(const Parameters& parameters) {
  bonusData = parameters.Get<ReferenceBonusGrade>();
  SetSprite(unitIcon, bonusData->Icon());
  SetText(descriptionText, bonusData->Description());
  OnPress(buttonBuy, &ItemBoostShopMergeGames::Buy);
  // The class watches no record, so it is drawn here and again after each press.
  UpdateItem();
}

void ItemBoostShopMergeGames::UpdateItem() {
  IPrice* price = bonusData->price.get();
  // A grade without a price hides the button and ends here, since the lines below dereference the
  // price.
  SetVisible(buttonBuy, price);
  if (!price) return;
  SetText(unitName, Translate(price->TextLeft()));
  ShowPrice(buttonBuyItem, UIItemType::ItemPriceView, buttonContextPlacer, price);
  buttonBuy->interactable = price->Check(payer);
}

// The shop sells a bonus's next grade, so only that grade's cell buys anything.
void ItemBoostShopMergeGames::Buy() {
  for (const DataPermanentBonus* bonus :
       GetDatas<DataPermanentBonuses>(ReferenceType::PermatentBonuses)->Records()) {
    // Compares grades by identity. A bonus whose next grade is 3 matches the cell of grade 3, and
    // the cells of its other grades send nothing.
    if (bonus->NextGrade() != bonusData) continue;
    Hub::Send(Message::ItemShopBuy, {ReferenceType::PermatentBonuses, bonus->referenceId});
  }
  UpdateItem();
}

void ItemBoostIconMergeGames::Describe(Fields<ItemBoostIconMergeGames>& fields) {
  fields.Base<UIBase>().Optional("boostInfoText", &ItemBoostIconMergeGames::boostInfoText);
}

void ItemBoostIconMergeGames::Initialize(const Parameters& parameters) {
  // The two strings share a type and are told apart by position, so their order matters; the int
  // and the enum are found by type.
  iconString = parameters.Get<std::string>(0);
  SetText(boostInfoText, Translate(parameters.Get<std::string>(1)));
  id = parameters.Get<int>();
  type = parameters.Get<BoostIconType>();
}

}  // namespace Qavo::Merge

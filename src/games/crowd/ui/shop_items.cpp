/*
 * Draws the shop's cards, its detail panel and its offer rows from the player's records and the
 * reference objects behind them. A card watches its record and repaints through UpdateData, and a
 * click on it leaves as an ItemClick message instead of a direct call to the detail panel. That
 * panel is redrawn through UpdateItem, and both ask the payer whether an object is available.
 */
#include "games/crowd/ui/shop_items.h"

#include "core/data/payer.h"
#include "core/formats/text_format.h"
#include "ui/hub.h"

namespace Qavo::Crowd {

// The handle belongs to the caller and is passed by reference, so the view made on the first call
// is found and updated on the next.
void ShowPrice(Handle<ItemPriceView>& view, SceneObject* parent, IPrice* price) {
  if (view) return view->UpdateItem(price);
  view = Create<ItemPriceView>(UIItemType::ItemPriceView, parent, {price});
}

void ItemObjectCrowd::Describe(Fields<ItemObjectCrowd>& fields) {
  fields.Base<UIItem>()
      .Required("skinIcon", &ItemObjectCrowd::skinIcon)
      .Optional("lockedBG", &ItemObjectCrowd::lockedBG)
      .Optional("shoreImagePlacer", &ItemObjectCrowd::shoreImagePlacer)
      .Required("usedSkinCheckIcon", &ItemObjectCrowd::usedSkinCheckIcon)
      .Required("skinToggle", &ItemObjectCrowd::skinToggle)
      .Optional("colors", &ItemObjectCrowd::colors)
      .Optional("back", &ItemObjectCrowd::back)
      .Optional("gradient", &ItemObjectCrowd::gradient)
      .Required("pricePlacement", &ItemObjectCrowd::pricePlacement)
      .Operation("OnItemClick", &ItemObjectCrowd::OnItemClick);
}

void ItemObjectCrowd::Initialize(const Parameters& parameters) {
  dataObject = parameters.Get<DataObjectCrowd>();
  if (dataObject) Owner()->name = dataObject->referenceId;
  skinToggle->SetGroup(parameters.Get<ToggleGroup>());
  Watch(dataObject, &ItemObjectCrowd::UpdateData);
}

void ItemObjectCrowd::UpdateData() {
  const ReferenceObjectCrowd& design = *dataObject->Reference();
  const bool locked = !dataObject->Available(payer);
  SetVisible(usedSkinCheckIcon, dataObject->isCurrent);
  SetVisible(shoreImagePlacer, locked);
  SetVisible(lockedBG, locked);
  Tint(colors, design.typeUnit, back, gradient);
  SetSprite(skinIcon, design.Icon());
  // A locked object that cannot be bought shows no price, and neither does one that has become
  // available, so a view left from before is removed.
  if (locked && design.CanBuy()) {
    ShowPrice(itemPrice, pricePlacement, design.priceResource.get());
  } else if (itemPrice) {
    // The handle is emptied before the view goes, so a later ShowPrice makes a new one instead of
    // updating one that is being destroyed.
    std::exchange(itemPrice, nullptr)->DestroySelf();
  }
}

void ItemObjectCrowd::Select() {
  skinToggle->SetOn(true);
  OnItemClick();
}

void ItemObjectCrowd::OnItemClick() {
  // A card that is being switched off also fails this test, so only the selected one announces
  // itself.
  if (skinToggle->IsOn() && dataObject)
    Hub::Send(Message::ItemClick, {dataObject, dataObject->Reference()->Type()});
}

void ItemSkinInformer::Initialize(const Parameters& parameters) {
  dataObjects = parameters.Get<DataObjectsCrowd>();
  UpdateItem(parameters.Get<DataObjectCrowd>());
}

void ItemSkinInformer::UpdateItem(DataObjectCrowd* record) {
  dataObject = record;
  // With no record the panel keeps its last drawing, but dataObject is already null.
  if (!record) return;
  const ReferenceObjectCrowd& design = *record->Reference();
  Draw(record->isCurrent, record->Available(payer), design.requirement.get(), design.typeUnit);
}

void ItemOfferView::Describe(Fields<ItemOfferView>& fields) {
  fields.Base<UIItem>()
      .Optional("leftIcon", &ItemOfferView::leftIcon)
      .Optional("middleText", &ItemOfferView::middleText)
      .Optional("rightIcon", &ItemOfferView::rightIcon);
}

void ItemOfferView::Initialize(const Parameters& parameters) {
  // All three parameters are strings, so the index tells them apart and the caller must keep their
  // order.
  if (const auto path = parameters.Get<std::string>(0); !path.empty()) SetSprite(leftIcon, path);
  if (const auto key = parameters.Get<std::string>(1); !key.empty()) SetText(middleText, Translate(key));
  if (const auto path = parameters.Get<std::string>(2); !path.empty()) SetSprite(rightIcon, path);
}

}  // namespace Qavo::Crowd

#include "games/crowd/ui/shop_items.h"

#include "core/data/payer.h"
#include "core/text_format.h"
#include "ui/hub.h"

namespace Qavo::Crowd {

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
  if (locked && design.CanBuy()) {
    ShowPrice(itemPrice, pricePlacement, design.priceResource.get());
  } else if (itemPrice) {
    std::exchange(itemPrice, nullptr)->DestroySelf();
  }
}

void ItemObjectCrowd::Select() {
  skinToggle->SetOn(true);
  OnItemClick();
}

void ItemObjectCrowd::OnItemClick() {
  if (skinToggle->IsOn() && dataObject)
    Hub::Send(Message::ItemClick, {dataObject, dataObject->Reference()->Type()});
}

void ItemSkinInformer::Describe(Fields<ItemSkinInformer>& fields) {
  fields.Base<UIItem>()
      .Optional("selectedContainer", &ItemSkinInformer::selectedContainer)
      .Optional("unawailableContainer", &ItemSkinInformer::unawailableContainer)
      .Optional("unitTypeCaption", &ItemSkinInformer::unitTypeCaption)
      .Optional("progressSlider", &ItemSkinInformer::progressSlider)
      .Optional("progressText", &ItemSkinInformer::progressText)
      .Optional("taskCaptionText", &ItemSkinInformer::taskCaptionText)
      .Required("selectionToggle", &ItemSkinInformer::selectionToggle)
      .Required("selectCaption", &ItemSkinInformer::selectCaption)
      .Required("selectedCaption", &ItemSkinInformer::selectedCaption)
      .Operation("ChangeSelectionText", &ItemSkinInformer::ChangeSelectionText);
}

void ItemSkinInformer::Initialize(const Parameters& parameters) {
  dataObjects = parameters.Get<DataObjectsCrowd>();
  UpdateItem(parameters.Get<DataObjectCrowd>());
}

void ItemSkinInformer::UpdateItem(DataObjectCrowd* record) {
  dataObject = record;
  if (!record) return;
  selectionToggle->SetOnWithoutNotify(record->isCurrent);
  selectionToggle->interactable = !record->isCurrent;
  UpdateData();
}

void ItemSkinInformer::UpdateData() {
  const ReferenceObjectCrowd& design = *dataObject->Reference();
  const IRequirement& requirement = *design.requirement;
  const bool available = dataObject->Available(payer);
  const bool hasTask = !available && !requirement.Check(payer);
  SetVisible(unawailableContainer, hasTask);
  SetVisible(selectedContainer, available);
  if (hasTask) {
    if (progressSlider) progressSlider->SetValue(static_cast<float>(requirement.Percent(payer)));
    SetText(progressText, requirement.Text(payer));
    SetText(taskCaptionText, requirement.Description());
  }
  SetVisible(unitTypeCaption, !available && !hasTask);
  SetText(unitTypeCaption, Translate(design.typeUnit));
  ChangeSelectionText();
}

void ItemSkinInformer::ChangeSelectionText() {
  const bool on = selectionToggle->IsOn();
  SetVisible(selectCaption, !on);
  SetVisible(selectedCaption, on);
  if (on) SelectSkin();
}

void ItemOfferView::Describe(Fields<ItemOfferView>& fields) {
  fields.Base<UIItem>()
      .Optional("leftIcon", &ItemOfferView::leftIcon)
      .Optional("middleText", &ItemOfferView::middleText)
      .Optional("rightIcon", &ItemOfferView::rightIcon);
}

void ItemOfferView::Initialize(const Parameters& parameters) {
  if (const auto path = parameters.Get<std::string>(0); !path.empty()) SetSprite(leftIcon, path);
  if (const auto key = parameters.Get<std::string>(1); !key.empty()) SetText(middleText, Translate(key));
  if (const auto path = parameters.Get<std::string>(2); !path.empty()) SetSprite(rightIcon, path);
}

}  // namespace Qavo::Crowd

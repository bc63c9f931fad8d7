/*
 * Draws the skins as gallery cells, as a detail item and as rent offers, and changes the worn
 * skin. The gallery window sorts the records and gives each one with a reference a cell; a chosen
 * cell sends its record with ItemClick, and the window points its one detail item at it. The play
 * button ends in Wear, which sets the current skin of the shared collection. Rent offers use the
 * same message but add a page mark, by which their window knows them.
 */
#include "games/hero/ui/skins.h"

#include "core/formats/text_format.h"
#include "games/hero/scene/common.h"

namespace Qavo::Hero {
namespace {

// A null skin is ignored, so pressing a detail item that holds no skin changes nothing and does
// not vibrate.
void Wear(const DataUnitHero* skin) {
  if (!skin) return;
  Skins()->SetCurrent(skin);
  Vibrate(60);
}

}  // namespace

void ItemLevelSkin::Initialize(const Parameters& parameters) {
  dataHero = parameters.Get<DataUnitHero>();
  toggle->SetGroup(parameters.Get<ToggleGroup>());
  Watch(dataHero,
        [this] { Draw(dataHero->Reference()->Icon(), dataHero->Available(payer), dataHero->current); });
}

void ItemLevelSkin::SendClick() {
  if (dataHero) Hub::Send(Message::ItemClick, {dataHero});
}

// One detail item serves one skin after another. The old record's subscription has to go before
// dataUnit is overwritten, since it is reached through that handle; otherwise changes of a skin no
// longer shown would still call Refresh.
void ItemLevelSkinInfo::UpdateItem(DataUnitHero* skin) {
  if (dataUnit) dataUnit->OnChangedItem.Remove(this);
  dataUnit = skin;
  Watch(dataUnit, &ItemLevelSkinInfo::Refresh);
}

void ItemLevelSkinInfo::Describe(Fields<ItemLevelSkinInfo>& fields) {
  fields.Base<UIBase>()
      .Required("playButton", &ItemLevelSkinInfo::playButton)
      .Required("selectedTextPlacer", &ItemLevelSkinInfo::selectedTextPlacer)
      .Optional("lockedTextPlacer", &ItemLevelSkinInfo::lockedTextPlacer)
      .Optional("additionalCaptionText", &ItemLevelSkinInfo::additionalCaptionText)
      .Optional("nameText", &ItemLevelSkinInfo::nameText)
      .Optional("typeText", &ItemLevelSkinInfo::typeText);
}

void ItemLevelSkinInfo::Init() {
  UIItem::Init();
  // The lambda reads dataUnit at the moment of the press, so this one binding stays right after
  // UpdateItem changes the skin.
  OnPress(playButton, [this] { Wear(dataUnit); });
}

void ItemLevelSkinInfo::Refresh() {
  const std::string name = Translate(dataUnit->Reference()->Name());
  SetText(nameText, name);
  SetText(additionalCaptionText, name);
  SetText(typeText, Translate(dataUnit->Reference()->typeUnit));
  // Bought and worn shows selectedTextPlacer, bought but not worn shows playButton, and available
  // without being bought shows the additional caption, so at most one of these three is visible.
  // The lock follows Available alone.
  SetVisible(playButton, dataUnit->bought && !dataUnit->current);
  SetVisible(selectedTextPlacer, dataUnit->bought && dataUnit->current);
  SetVisible(additionalCaptionText, !dataUnit->bought && dataUnit->Available(payer));
  SetVisible(lockedTextPlacer, !dataUnit->Available(payer));
}

void ItemSkinInformer::UpdateItem(DataUnitHero* skin) {
  if (dataUnit) dataUnit->OnChangedItem.Remove(this);
  dataUnit = skin;
  // The reference is looked up through dataUnit on each run, so the callback holds no pointer to
  // the design of an earlier skin.
  Watch(dataUnit, [this] {
    const ReferenceUnitHero& design = *dataUnit->Reference();
    Draw(dataUnit->current, dataUnit->Available(payer), design.requirement.get(), design.typeUnit);
  });
}

void ItemSkinInformer::SelectSkin() { Wear(dataUnit); }

void WindowLevelSkins::AfterShow(const Parameters& parameters) {
  StripWindow::AfterShow(parameters);
  DataUnitsHero* skins = Skins();
  if (!skins) return;
  // Pairs compare the first member first, and false sorts before true, so available skins lead. An
  // available skin of order 7 gives (false, 7) and precedes a locked one of order 2 with (true,
  // 2). Records without a reference are still in the collection while it is sorted, hence the
  // fallback to 0.
  const auto rank = [this](const Data& record) {
    const auto& skin = static_cast<const DataUnitHero&>(record);
    return std::pair(!skin.Available(payer), skin.Reference() ? skin.Reference()->order : 0);
  };
  skins->Sort([&](const Data& left, const Data& right) { return rank(left) < rank(right); });

  std::vector<DataUnitHero*> shown = skins->Records();
  // This trims a local copy and leaves the collection whole. A cell's drawing dereferences
  // Reference(), so a record without one must not get a cell.
  std::erase_if(shown, [](const DataUnitHero* skin) { return !skin->Reference(); });
  ShowCells(UIItemType::ItemLevelSkin, shown);
  // A current skin that was left out above yields index 0, which selects the first cell. Selecting
  // also sends the cell's ItemClick, which is what fills the detail.
  if (skins->Current()) SelectCell(IndexOf(skins->Current()->id));
}

void WindowLevelSkins::Reaction(Message message, const Parameters& parameters) {
  StripWindow::Reaction(message, parameters);
  auto* skin = message == Message::ItemClick ? parameters.Get<DataUnitHero>() : nullptr;
  if (!skin) return;
  // A cell tapped by hand does not pass through SelectCell, so the index is taken from the message
  // too; the arrows then step from the tapped cell.
  currentItem = IndexOf(skin->id);
  if (skinInformer) return skinInformer->UpdateItem(skin);
  skinInformer = Create<ItemLevelSkinInfo>(UIItemType::ItemLevelSkinInfo, informerPlacer, {skin});
}

void ItemSkinOffer::Describe(Fields<ItemSkinOffer>& fields) {
  fields.Base<UIBase>()
      .Required("skinIcon", &ItemSkinOffer::skinIcon)
      .Optional("applySkinButton", &ItemSkinOffer::applySkinButton);
}

void ItemSkinOffer::Init() {
  UIItem::Init();
  OnPress(applySkinButton, &ItemSkinOffer::OnItemClick);
}

void ItemSkinOffer::Initialize(const Parameters& parameters) {
  dataUnit = parameters.Get<DataUnitHero>();
  Watch(dataUnit, [this] { SetSprite(skinIcon, dataUnit->Reference()->Icon()); });
}

void ItemSkinOffer::OnItemClick() {
  if (!dataUnit) return;
  Log::Info("ItemClicked {}", dataUnit->id);
  // The page travels with the skin because gallery cells send ItemClick with a skin as well.
  Hub::Send(Message::ItemClick, {dataUnit, Page::SkinOffer});
}

void WindowRentSkins::Describe(Fields<WindowRentSkins>& fields) {
  fields.Base<Window>().Required("skinsOfferPlacer", &WindowRentSkins::skinsOfferPlacer);
}

void WindowRentSkins::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // Without this, the offers of an earlier showing would stay beside the new ones. The list then
  // stays empty either when there is no skin collection or when no unbought skin is drawn, and
  // both cases lead to closing.
  skinOfferItems.Clear();
  if (Skins()) {
    for (DataUnitHero* skin : Skins()->DrawUnbought(3))
      skinOfferItems.Add(UIItemType::ItemSkinOffer, skinsOfferPlacer, {skin});
  }
  // Not from within the delivery of this page, which would go on to hide the next page's windows.
  if (skinOfferItems.empty()) After(0, [this] { Close(); });
}

void WindowRentSkins::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message != Message::ItemClick || parameters.Get<Page>() != Page::SkinOffer) return;
  Log::Error("Rent Skin OnClick Not Implemented");
  Event(Message::RentSkin, {parameters.Get<DataUnitHero>()});
  Close();
}

}  // namespace Qavo::Hero

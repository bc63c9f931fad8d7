/*
 * Lets the player change the hero's outfit and skin. ItemsInited brings the outfit slots, and the
 * window makes one row for each; a row's buttons act on its slot directly and then reread the
 * piece's name. Skins go through the hub instead: the selector sends NextSkin and changes its
 * title only when SkinSet comes back.
 */
#include "games/shooter/ui/hangar/window_equipment.h"

#include "core/formats/text_format.h"
#include "engine/render/texture.h"
#include "ui/hub.h"

namespace Qavo::Shooter {

void ItemCustomizationSlot::Describe(Fields<ItemCustomizationSlot>& fields) {
  fields.Base<UIItem>()
      .Optional("kind", &ItemCustomizationSlot::kind)
      .Optional("currentItem", &ItemCustomizationSlot::currentItem)
      .Optional("nextButton", &ItemCustomizationSlot::nextButton)
      .Optional("previousButton", &ItemCustomizationSlot::previousButton);
}

// The buttons are hooked up here and not in Initialize, so that giving the row another slot does
// not add a second listener. Step checks for a slot, so a click before Initialize does nothing.
void ItemCustomizationSlot::Init() {
  UIItem::Init();
  if (nextButton) nextButton->onClick.Add(this, [this] { Step(1); });
  if (previousButton) previousButton->onClick.Add(this, [this] { Step(-1); });
}

void ItemCustomizationSlot::Initialize(const Parameters& parameters) {
  slot = parameters.Get<ICustomizationSlot>();
  if (kind && slot) kind->SetKey("outfit_" + NameOf(slot->Parameter()));
  UpdateInfo();
}

void ItemCustomizationSlot::UpdateInfo() {
  // A piece that has no text of its name shows the name itself.
  if (slot && slot->CurrentItem()) SetText(currentItem, Translate(slot->CurrentItem()->name));
}

void ItemCustomizationSlot::Step(int direction) {
  if (slot) slot->Next(direction);
  // The name is read after the slot has moved, or the row would show the piece just left.
  UpdateInfo();
}

void ItemCustomizationSlot::Randomize() {
  if (slot) slot->Randomize();
  UpdateInfo();
}

void SkinSelector::Describe(Fields<SkinSelector>& fields) {
  fields.Base<UIBase>()
      .Optional("title", &SkinSelector::title)
      .Optional("nextButton", &SkinSelector::nextButton)
      .Optional("previousButton", &SkinSelector::previousButton);
}

void SkinSelector::Init() {
  UIBase::Init();
  if (nextButton) nextButton->onClick.Add(this, [] { Hub::Send(Message::NextSkin, {1}); });
  if (previousButton) previousButton->onClick.Add(this, [] { Hub::Send(Message::NextSkin, {-1}); });
}

void SkinSelector::Start() { Hub::Subscribe(this); }

void SkinSelector::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::SkinSet || !title) return;
  // The asset's name serves as the translation key of the title.
  if (const auto* skin = parameters.Get<Texture>()) title->SetKey(std::string(skin->AssetName()));
}

void WindowEquipment::Describe(Fields<WindowEquipment>& fields) {
  fields.Base<Window>()
      .Optional("content", &WindowEquipment::content)
      .Optional("randomButton", &WindowEquipment::randomButton)
      .Optional("skinSelector", &WindowEquipment::skinSelector);
}

void WindowEquipment::Init() {
  Window::Init();
  // Randomize goes through the rows present at the click, so rows made later by Reaction are
  // included.
  if (randomButton) randomButton->onClick.Add(this, &WindowEquipment::Randomize);
  if (!skinSelector) return;
  // It would not start, and so would miss the first skin, until this window is shown.
  Hub::Subscribe(skinSelector);
  Log::Info("Add Skin Selector");
}

void WindowEquipment::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message != Message::ItemsInited || !content) return;
  // The old rows point at the earlier set of slots and must go before the new ones are added.
  items.Clear();
  for (const auto& slot : parameters.Get<CustomizationSlots>())
    items.Add(UIItemType::ItemCustomizationSlot, content, {slot});
}

void WindowEquipment::Randomize() {
  for (ItemCustomizationSlot* item : items) item->Randomize();
}

}  // namespace Qavo::Shooter

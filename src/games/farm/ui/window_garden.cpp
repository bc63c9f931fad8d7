/*
 * Lays out a bed for each of the player's slots and passes changes of the garden's modes on to
 * them. The beds are made once, in Init.
 */
#include "games/farm/ui/window_garden.h"

namespace Qavo::Farm {

void WindowGarden::Describe(Fields<WindowGarden>& fields) {
  fields.Base<WindowFarm>().Required("slotsParent", &WindowGarden::slotsParent);
}

void WindowGarden::Init() {
  WindowMainScreen::Init();
  // This first fit also makes KeepFitted follow later changes of the screen's size.
  FitToBackground();
  std::vector<DataSlotFarm*> records = Player::Slots()->Records();
  // Slots of equal order keep the order of the records.
  std::ranges::stable_sort(records, {}, [](const DataSlotFarm* slot) { return slot->Reference()->order; });
  for (DataSlotFarm* slot : records) {
    if (ItemSlot* item = slots.Add(UIItemType::ItemSlot, slotsParent, {slot}))
      item->GetRect()->SetAnchoredPosition(slot->Reference()->position);
  }
}

void WindowGarden::Reaction(Message message, const Parameters& parameters) {
  WindowMainScreen::Reaction(message, parameters);
  for (const Handle<ItemSlot>& slot : slots) {
    if (message == Message::GardenModeChanged) slot->ChangeMode(parameters.Get<GardenMode>());
    if (message == Message::GardenPCMModeChanged) slot->ChangePCMMode(parameters.Get<PlantCountMode>());
  }
}

}  // namespace Qavo::Farm

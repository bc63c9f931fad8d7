/*
 * Fills the window with cards for the plants that share the slot's group, and titles it with the
 * colored name of that group's rarity.
 */
#include "games/farm/ui/window_pick_plant.h"

#include "games/farm/data/plants.h"
#include "games/farm/data/slot.h"

namespace Qavo::Farm {
namespace {

constexpr size_t kFewestCards = 6;

}  // namespace

void WindowPickPlant::Describe(Fields<WindowPickPlant>& fields) {
  fields.Base<WindowFarm>()
      .Required("itemsParent", &WindowPickPlant::itemsParent)
      .Required("title", &WindowPickPlant::title);
}

void WindowPickPlant::AfterShow(const Parameters& parameters) {
  WindowFarm::AfterShow({});
  slots.Clear();
  const Handle<DataSlotFarm> slot = parameters.Get<DataSlotFarm>();
  const int group = slot->Reference()->group;
  std::vector<DataPlant*> plants = Player::Plants()->Records();
  std::erase_if(plants, [group](const DataPlant* plant) { return plant->Reference()->group != group; });
  // Pads the list with nulls up to six cards: 4 plants give 2 cards without a plant, while 8
  // plants stay 8.
  plants.resize(std::max(plants.size(), kFewestCards));
  for (DataPlant* plant : plants) {
    slots.Add(UIItemType::ItemPickPlant, itemsParent->Owner(),
              {plant, slot, Page::PickPlant, itemsParent->cellSize});
  }

  // The tier picks both the color and the translation key, so the colors need an entry for each
  // tier from 0 to 3.
  const int tier = TierOf(group);
  const std::string color = ToHex(Player::Plants()->Reference()->plantRaritiesColors[tier]);
  title->text = Translate(
      "pickPlant_title", ToLower(FormatString(Translate(Format("plantRarity_{0}", tier)), "color:" + color)));
}

}  // namespace Qavo::Farm

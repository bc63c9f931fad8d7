#pragma once

#include "engine/widgets/layout_groups.h"
#include "games/farm/ui/window_farm.h"
#include "ui/items/ui_item.h"

namespace Qavo::Farm {

// The plants that an empty slot can take: [DataSlotFarm].
class WindowPickPlant : public WindowFarm {
 public:
  static void Describe(Fields<WindowPickPlant>& fields);
  // The rarity of a slot group's plants.
  static int TierOf(int group) { return group < 3 ? 0 : group < 6 ? 1 : group < 8 ? 2 : 3; }

  Handle<Grid> itemsParent;
  Handle<Text> title;

 private:
  void AfterShow(const Parameters& parameters) override;

  ItemList<> slots;
};

}  // namespace Qavo::Farm

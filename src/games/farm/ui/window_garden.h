#pragma once

#include "games/farm/ui/item_slot.h"
#include "games/farm/ui/window_farm.h"

namespace Qavo::Farm {

// Holds a bed for every slot. The profile must have loaded before it is made.
class WindowGarden : public WindowMainScreen {
 public:
  static void Describe(Fields<WindowGarden>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> slotsParent;

 private:
  ItemList<ItemSlot> slots;
};

}  // namespace Qavo::Farm

#pragma once

#include "ui/items/ui_item.h"
#include "ui/window.h"

namespace Qavo {

// A frame that a game fills with reward items. What its close button does is up to the template.
class WindowLevelReward : public Window {
 public:
  static void Describe(Fields<WindowLevelReward>& fields) {
    fields.Base<Window>().Optional("btnClose", &WindowLevelReward::btnClose);
  }

  Handle<Button> btnClose;
  ItemList<> items;
};

class WindowTutorial : public Window {};

}  // namespace Qavo

#pragma once

#include "engine/platform/application.h"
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

// Asks before the application ends: `leave` quits, `stay` goes back to the page on close.
class WindowQuit : public Window {
 public:
  static void Describe(Fields<WindowQuit>& fields) {
    fields.Base<Window>().Required("leave", &WindowQuit::leave).Optional("stay", &WindowQuit::stay);
  }

  void Init() override {
    Window::Init();
    OnPress(leave, [] { Application::Quit(); });
    OnPress(stay, [this] { Close(); });
  }

  Handle<Button> leave, stay;
};

}  // namespace Qavo

#pragma once

#include <algorithm>

#include "core/interfaces/ui.h"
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

// Asks before the application ends: `leave` quits, `stay` goes back to the page on close. With `backToOpener`
// that is the page it was opened from, when one of several pages can open it. With `beforePlay` (asked from a
// page that comes before any play, as consent does) Escape stays even while the first tutorial is unfinished.
class WindowQuit : public Window {
 public:
  static void Describe(Fields<WindowQuit>& fields) {
    fields.Base<Window>()
        .Required("leave", &WindowQuit::leave)
        .Optional("stay", &WindowQuit::stay)
        .Optional("backToOpener", &WindowQuit::backToOpener)
        .Optional("beforePlay", &WindowQuit::beforePlay);
  }

  void Init() override {
    Window::Init();
    OnPress(leave, [] { Application::Quit(); });
    OnPress(stay, [this] { Close(); });
  }

  Handle<Button> leave, stay;
  bool backToOpener = false;
  bool beforePlay = false;

 protected:
  void OnFrame() override {
    if (!beforePlay) return Window::OnFrame();
    if (EscapePressed()) Close();
  }
  void AfterShow(const Parameters& parameters) override {
    Window::AfterShow(parameters);
    const IUI* hub = Instance<IUI>();
    const Page opener = hub ? hub->PageShownBefore() : Page::None;
    if (backToOpener && opener != Page::None && std::ranges::find(pages, opener) == pages.end())
      pageOnClose = opener;
  }
};

}  // namespace Qavo

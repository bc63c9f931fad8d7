#pragma once

#include "engine/platform/system_language.h"
#include "ui/window.h"

namespace Qavo {

// A button for each language. Picking one, like closing, leads back to the settings, which keep the page that
// they were opened from.
class WindowLanguage : public Window {
 public:
  static void Describe(Fields<WindowLanguage>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void Close(float timeout = -1) override;
  void OnPick(int index);

  // The first button, copied for the others. A descendant named "Chosen" marks the current language.
  Handle<Button> languageButton;
  Handle<Button> btnClose;

 protected:
  void AfterShow(const Parameters& parameters) override;

 private:
  void BackToSettings() const;

  Page settingsPageOnClose = Page::None;
  std::vector<Handle<Button>> buttons;
  std::vector<SystemLanguage> langs;
};

}  // namespace Qavo

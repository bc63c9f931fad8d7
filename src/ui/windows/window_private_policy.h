#pragma once

#include "ui/window.h"

namespace Qavo {

// Asks for consent. The loading screen, which must be alive beside it, records the answer and moves on.
// Escape asks whether to leave, at its page on close, even before the first tutorial: consent comes before
// any play. That question comes back here when the player stays.
class WindowPrivatePolicy : public Window {
 public:
  static void Describe(Fields<WindowPrivatePolicy>& fields);

  void Init() override;
  void OnAggree();
  void OnURL();

  Handle<Button> buttonAgree, buttonUrl;
  std::string url;
  std::string dataPrivacyBoolId = "bools.privacyPolicy";

 protected:
  void AfterShow(const Parameters& parameters) override;
  void OnFrame() override;
  void OnDestroyed() override { Show(false); }

 private:
  Page nextPage = Page::None;
};

}  // namespace Qavo

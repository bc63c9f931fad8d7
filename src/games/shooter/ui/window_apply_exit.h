#pragma once

#include "ui/window.h"

namespace Qavo::Shooter {

// Asks before leaving. Applying answers ApplyWindowApply [page, true]: Base leaves the match, None quits.
class WindowApplyExit : public Window {
 public:
  static void Describe(Fields<WindowApplyExit>& fields) {
    fields.Base<Window>().Optional("captionText", &WindowApplyExit::captionText);
  }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void Show(bool show, const Parameters& parameters = {}) override;

  Handle<Text> captionText;

 private:
  Page windowAfterApply = Page::Base;
};

}  // namespace Qavo::Shooter

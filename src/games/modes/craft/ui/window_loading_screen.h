#pragma once

#include "ui/window.h"

namespace Qavo::Craft {

// Goes straight to the build: this game sends no statistics, so it asks for no consent.
class WindowLoadingScreen : public Window {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override {
    Window::Reaction(message, parameters);
    if (message == Message::ProfileLoaded) Event(Message::RequestPage, {Page::Base});
  }
};

}  // namespace Qavo::Craft

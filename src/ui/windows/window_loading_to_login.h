#pragma once

#include "ui/window.h"

namespace Qavo {

// A loading screen that, once the profile has loaded, requests Base and at the end of that frame Login.
class WindowLoadingToLogin : public Window {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;

 private:
  Routine ToLogin();
};

}  // namespace Qavo

#pragma once

#include "ui/windows/window_loading_screen.h"

namespace Qavo::Farm {

// Always leads to the garden first, which makes the windows, and from there to the page that the farm asked
// for.
class WindowLoadingScreenFarm : public WindowLoadingScreen {
 public:
  static void Describe(Fields<WindowLoadingScreenFarm>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;
  void LoadingProgress(float progress) override;
  void ToNext() override;

  Handle<Image> progressBar;
};

}  // namespace Qavo::Farm

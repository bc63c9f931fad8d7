#pragma once

#include "games/farm/ui/window_farm.h"

namespace Qavo::Farm {

// What ripened during a long absence, and an offer to double it. The gold itself stays in the slots.
class WindowIdleResult : public WindowCounting {
 public:
  static void Describe(Fields<WindowIdleResult>& fields);
  void Init() override;

  Handle<Button> btnAction;
  Handle<Image> buttonBgr;
  Handle<Text> buttonText;
  Handle<SceneObject> adMark;

 private:
  void AfterShow(const Parameters& parameters) override;
  void OnFrame() override;
  void UpdateUI();
  void Action();
  void OnAdsComplete(bool watched);

  bool canDouble = false;
  bool actuateVal = true;  // the figure follows the slots
};

}  // namespace Qavo::Farm

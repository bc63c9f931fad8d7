#pragma once

#include "ui/controls/buttons.h"

namespace Qavo {

// Pays an action's ad price on a click, and grants its reward once the ad has been watched.
class UIButtonADS : public UIButton {
 public:
  static void Describe(Fields<UIButtonADS>& fields);

  void OnClick() override;

  std::string actionId = "actions.getfreepeoples";
  std::string strKeyOnFail = "caption_ads_no_available";  // the warning when there is no ad; empty for none
};

}  // namespace Qavo

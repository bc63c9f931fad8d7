/*
 * Leads from the farm's settings to the language and statistics pages, and gives the message about
 * a failed ad a window type of its own that adds nothing to WindowFarm.
 */
#pragma once

#include "games/farm/ui/window_farm.h"

namespace Qavo::Farm {

class WindowSettingsFarm : public WindowFarm {
 public:
  static void Describe(Fields<WindowSettingsFarm>& fields) {
    fields.Base<WindowFarm>()
        .Required("btnLanguage", &WindowSettingsFarm::btnLanguage)
        .Required("btnStat", &WindowSettingsFarm::btnStat);
  }

  void Init() override {
    WindowFarm::Init();
    LeadTo(btnLanguage, Page::Language, Page::Settings);
    LeadTo(btnStat, Page::Stat, Page::Settings);
  }

  Handle<Button> btnLanguage, btnStat;
};

// Says that an ad could not be shown.
class WindowAdsError : public WindowFarm {};

}  // namespace Qavo::Farm

#pragma once

#include "core/settings/setting_name.h"
#include "ui/ui_base.h"

namespace Qavo {

// A badge such as "x1.5", shown while a setting's bonuses multiply to more than 1.
class PanelBuff : public UIBase {
 public:
  static void Describe(Fields<PanelBuff>& fields);

  Handle<Text> value;
  SettingName settingName = SettingName::Speed;

 private:
  void Start() override;
};

}  // namespace Qavo

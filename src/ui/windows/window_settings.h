#pragma once

#include "ui/options/setting_group.h"
#include "ui/window.h"

namespace Qavo {

// The settings screen whose tabs are the SettingGroups below it.
class WindowSettings : public Window {
 public:
  std::string Description() const override { return "[WindowSettings] " + Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void Show(bool show, const Parameters& parameters = {}) override;

  // Of two groups of one type, the first.
  void ShowSettingsGroup(OptionsGroupType groupType);
  void CloseAllTabs();

 protected:
  void Start() override;

 private:
  std::vector<Handle<SettingGroup>> settingGroups;
};

}  // namespace Qavo

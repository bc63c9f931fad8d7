/*
 * Gathers the setting groups below the window once, at its start, and from then on shows at most
 * one of them. A click message carries the group, whose type picks the tab.
 */
#include "ui/windows/window_settings.h"

namespace Qavo {

void WindowSettings::Start() {
  Window::Start();
  Hub::Subscribe(this);
  // Inactive children are included because the list is not gathered again, and a tab hidden at
  // this moment would be lost.
  for (auto* group : Owner()->GetComponentsInChildren<SettingGroup>(Inactive::Include)) {
    settingGroups.emplace_back(group);
  }
}

void WindowSettings::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message != Message::SettingsGroupClick) return;
  if (const auto* group = parameters.Get<ISettingGroup*>()) ShowSettingsGroup(group->Type());
}

void WindowSettings::Show(bool show, const Parameters& parameters) {
  Window::Show(show, parameters);
  Owner()->SetAsLastSibling();
}

void WindowSettings::ShowSettingsGroup(OptionsGroupType groupType) {
  CloseAllTabs();
  const auto group =
      std::ranges::find_if(settingGroups, [&](const auto& tab) { return tab->Type() == groupType; });
  // Empty, or a type that no group has, leaves all tabs closed.
  if (group != settingGroups.end() && groupType != OptionsGroupType::Empty) (*group)->Show(true);
}

void WindowSettings::CloseAllTabs() {
  for (const auto& group : settingGroups) group->Show(false);
}

}  // namespace Qavo

/*
 * Fills one tab with rows and keeps them in step with the options. Start asks for the list with
 * InitOptions, the SettingsInit reply goes to TakeOptions, and later OptionSet messages update the
 * rows.
 */
#include "ui/options/setting_group.h"

namespace Qavo {

void SettingGroup::Describe(Fields<SettingGroup>& fields) {
  fields.Base<UIBase>()
      .Required("type", &SettingGroup::type)
      .Optional("itemContainer", &SettingGroup::itemContainer)
      .Operation("Click", &SettingGroup::Click);
}

void SettingGroup::Start() {
  // Connected first, or the reply to InitOptions could be missed.
  Hub::Connect(this);
  Event(Message::InitOptions, {true});
}

void SettingGroup::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::SettingsInit:
      // Another group's InitOptions brings a reply too, so the list is taken only once.
      if (!itemsInited && parameters.Has<OptionList>()) TakeOptions(parameters.Get<OptionList>());
      return;
    case Message::SetPage:
      if (parameters.Get<Page>() == Page::Settings) MakeRows();
      return;
    case Message::OptionRefresh:
      for (const auto& option : entities) option->isChanged = false;
      return;
    case Message::OptionSet:
      // Empty stands for all groups, as in the message that TakeSnapshot sends.
      if (const auto group = parameters.Get<OptionsGroupType>();
          group != type && group != OptionsGroupType::Empty)
        return;
      for (const auto& [optionType, option] : parameters.Get<OptionDictionary>()) {
        // No matching by type is done here: each row is handed each option.
        for (const auto& row : rows) row->SetOptionValue(*option);
      }
      return;
    default: return;
  }
}

void SettingGroup::TakeOptions(const OptionList& options) {
  itemsInited = true;
  for (const auto& option : options) {
    const bool known =
        std::ranges::any_of(entities, [&](const auto& other) { return other->type == option->type; });
    if (option->groupType == type && !known) entities.push_back(option);
  }
  // Options with equal ids keep the order in which they came.
  std::ranges::stable_sort(entities, {}, [](const auto& option) { return option->id; });
  MakeRows();
  Show(type == OptionsGroupType::Game);
}

void SettingGroup::MakeRows() {
  // The rows are rebuilt each time Settings opens, and would double without this.
  rows.Clear();
  if (!itemContainer) return;
  for (int index = 0; const auto& option : entities) {
    rows.Add(option->itemType, itemContainer,
             {index++, option->id, option->Name(), option->icon, option->title, option});
  }
}

}  // namespace Qavo

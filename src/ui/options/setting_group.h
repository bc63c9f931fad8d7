#pragma once

#include "ui/options/item_option.h"

namespace Qavo {

class ISettingGroup {
 public:
  virtual ~ISettingGroup() = default;

  virtual void Show(bool show) = 0;
  virtual OptionsGroupType Type() const = 0;
};

// A tab of the settings window: a row for each option of its group. Only the Game tab shows at first.
class SettingGroup : public UIBase, public Sender, public virtual ISubscriber, public ISettingGroup {
 public:
  static void Describe(Fields<SettingGroup>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;
  void Show(bool show) override { Owner()->SetActive(show); }
  OptionsGroupType Type() const override { return type; }
  // For its tab button: asks the window to show this group.
  void Click() { Event(Message::SettingsGroupClick, {this}); }

  OptionsGroupType type = OptionsGroupType::Empty;
  Handle<SceneObject> itemContainer;

 private:
  void Start() override;
  void TakeOptions(const OptionList& options);
  void MakeRows();

  OptionList entities;
  ItemList<ItemOption> rows;
  bool itemsInited = false;
};

}  // namespace Qavo

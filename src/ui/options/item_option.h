#pragma once

#include "ui/options/option_elements.h"

namespace Qavo {

class IItemOption {
 public:
  virtual ~IItemOption() = default;

  virtual void Active(bool enable) = 0;
  virtual float GetOptionValue() const = 0;
  virtual void SetOptionValue(float value) = 0;
  virtual OptionsGroupType GroupType() const = 0;
  virtual OptionType OptionItemType() const = 0;
};

// An option's row: icon, caption and the input element that suits the option.
class ItemOption : public UIItem, public Sender, public IItemOption {
 public:
  static void Describe(Fields<ItemOption>& fields);

  // [int index, int id, name, icon name, title or its text key, OptionEntity]
  void Initialize(const Parameters& parameters) override;
  // Side by side, unless a layout group places the rows.
  void Move(int index) override;

  void Active(bool enable) override;
  float GetOptionValue() const override { return uiElement ? uiElement->GetValue() : 0; }
  void SetOptionValue(float value) override;
  // Takes the option's value if it is this row's option.
  void SetOptionValue(const OptionEntity& option);
  OptionsGroupType GroupType() const override { return groupType; }
  OptionType OptionItemType() const override { return optionType; }

  // Confirms the value with OptionSave [this row].
  void ChangeParameter() { Event(Message::OptionSave, {this}); }

  Handle<Text> title;
  Handle<Image> icon, border;
  Handle<SceneObject> elementRoot;

 private:
  ItemOptionElement* CreateElement(const OptionEntity& option) const;

  Handle<ItemOptionElement> uiElement;
  OptionsGroupType groupType = OptionsGroupType::Empty;
  OptionType optionType = OptionType::None;
};

}  // namespace Qavo

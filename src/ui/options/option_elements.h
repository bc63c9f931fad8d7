#pragma once

#include "ui/items/ui_item.h"
#include "ui/options/option_entity.h"

namespace Qavo {

// The input element of an option row, on the object of its widget. It reports each change that the player
// makes to the hub as OptionChanged [float, OptionType].
class ItemOptionElement : public UIItem, public Sender {
 public:
  // [OptionType], with what each kind reads.
  void Initialize(const Parameters& parameters) override;
  virtual float GetValue() const { return 0; }
  // Reports nothing.
  virtual void SetValue(float) {}
  virtual void OnValueChange() { Event(Message::OptionChanged, {GetValue(), type}); }

  OptionType type = OptionType::None;

 protected:
  template <class Widget>
  Widget* WidgetOrError(std::string_view kind) const {
    auto* widget = GetComponent<Widget>();
    if (!widget) Log::Error("[ItemOption{0}] Error of {0} get value! {0} is null", kind);
    return widget;
  }
};

using IItemOptionElement = ItemOptionElement;

// [std::vector<std::string> entries, int index]. Entries that are text keys are translated.
class ItemOptionDropdown : public ItemOptionElement {
 public:
  void Initialize(const Parameters& parameters) override;
  float GetValue() const override;
  void SetValue(float value) override;

 private:
  void OnEnabled() override;

  std::vector<std::string> entries;
};

// [float min, float max, float value]. The first text below it shows the value.
class ItemOptionSlider : public ItemOptionElement {
 public:
  void Initialize(const Parameters& parameters) override;
  float GetValue() const override;
  void SetValue(float value) override;
  void OnValueChange() override;

 private:
  void ShowCaption() const;
};

// [bool on]
class ItemOptionToggle : public ItemOptionElement {
 public:
  void Initialize(const Parameters& parameters) override;
  float GetValue() const override;
  void SetValue(float value) override;
};

// [text or text key], shown by the first text below it.
class ItemOptionTextbox : public ItemOptionElement {
 public:
  void Initialize(const Parameters& parameters) override;
};

}  // namespace Qavo

/*
 * Connects the dropdown, slider, toggle and textbox of an option row to one float value. Each
 * Initialize runs the base first, then fills its widget, and the three input kinds subscribe to
 * its changes last. Values set by code go in silently, so only changes made in the widget reach
 * OnValueChange and the hub.
 */
#include "ui/options/option_elements.h"

#include "core/formats/number_format.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace Qavo {

void ItemOptionElement::Initialize(const Parameters& parameters) {
  // Goes out with every OptionChanged, to tell which option the value belongs to.
  type = parameters.Get<OptionType>();
  if (!ui) return Log::Error("[ItemOptionElement] subscribers is null in addSubscriber!!!");
  Hub::ListenTo(this);
}

void ItemOptionDropdown::Initialize(const Parameters& parameters) {
  ItemOptionElement::Initialize(parameters);
  entries = parameters.Get<std::vector<std::string>>();
  // Called by hand, because the entries have only just arrived. The captions must be in the
  // dropdown before an index is selected.
  OnEnabled();
  SetValue(static_cast<float>(Int(parameters)));
  // AddOnce keeps a reused element from reporting each change twice.
  if (auto* dropdown = GetComponent<Dropdown>())
    dropdown->onValueChanged.AddOnce(this, &ItemOptionElement::OnValueChange);
}

// Again at each showing, since another tab may have changed the language.
void ItemOptionDropdown::OnEnabled() {
  std::vector<std::string> captions;
  for (const std::string& entry : entries) captions.push_back(Translate(entry));
  if (auto* dropdown = GetComponent<Dropdown>()) dropdown->SetOptions(std::move(captions));
}

float ItemOptionDropdown::GetValue() const {
  const auto* dropdown = WidgetOrError<Dropdown>("Dropdown");
  return dropdown ? static_cast<float>(dropdown->Value()) : 0;
}

void ItemOptionDropdown::SetValue(float value) {
  auto* dropdown = GetComponent<Dropdown>();
  // A negative index leaves the selection as it is.
  if (dropdown && value >= 0) dropdown->SetValueWithoutNotify(TruncateToInt(value));
}

void ItemOptionSlider::Initialize(const Parameters& parameters) {
  ItemOptionElement::Initialize(parameters);
  auto* slider = GetComponent<Slider>();
  if (!slider) return;
  // Unsubscribed while the range and value change, so that neither can be reported as the player's
  // change. Adding the listener again at the end also keeps it single when the element is reused.
  slider->onValueChanged.Remove(this);
  // The range comes before the value, so that 80 is set within a new range of 0 to 100 and not
  // within an earlier 0 to 1.
  slider->SetRange(parameters.Get<float>(0), parameters.Get<float>(1));
  SetValue(parameters.Get<float>(2));
  slider->onValueChanged.Add(this, &ItemOptionSlider::OnValueChange);
}

float ItemOptionSlider::GetValue() const {
  const auto* slider = WidgetOrError<Slider>("Slider");
  return slider ? slider->Value() : 0;
}

void ItemOptionSlider::SetValue(float value) {
  if (auto* slider = GetComponent<Slider>()) slider->SetValueWithoutNotify(value);
  // The silent set above doesn't run OnValueChange, so the caption has to be redrawn here.
  ShowCaption();
}

void ItemOptionSlider::OnValueChange() {
  ItemOptionElement::OnValueChange();
  ShowCaption();
}

void ItemOptionSlider::ShowCaption() const {
  // Reads the value back from the slider, so the caption shows what the widget really holds. The
  // fraction is cut: 7.9 shows as 7. Inactive texts are searched too, so a hidden row is also kept
  // current.
  SetText(GetComponentInChildren<Text>(Inactive::Include), std::to_string(TruncateToInt(GetValue())));
}

void ItemOptionToggle::Initialize(const Parameters& parameters) {
  ItemOptionElement::Initialize(parameters);
  SetValue(parameters.Get<bool>() ? 1 : 0);
  if (auto* toggle = GetComponent<Toggle>())
    toggle->onValueChanged.AddOnce(this, &ItemOptionElement::OnValueChange);
}

float ItemOptionToggle::GetValue() const {
  const auto* toggle = WidgetOrError<Toggle>("Toggle");
  // A missing toggle counts as off, after the error is logged.
  return toggle && toggle->IsOn() ? 1 : 0;
}

void ItemOptionToggle::SetValue(float value) {
  // Anything but 0 is on, so 0.5 switches the toggle on and GetValue then returns 1.
  if (auto* toggle = GetComponent<Toggle>()) toggle->SetOnWithoutNotify(value != 0);
}

void ItemOptionTextbox::Initialize(const Parameters& parameters) {
  ItemOptionElement::Initialize(parameters);
  if (auto* text = GetComponentInChildren<Text>(Inactive::Include)) text->SetKey(Str(parameters));
}

}  // namespace Qavo

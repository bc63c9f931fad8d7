/*
 * Builds an option's row and keeps it in step with the option's value. Initialize reads the
 * caption, icon and option, and CreateElement picks an input element from the option's values and
 * range. After that the row holds no value of its own: reading and setting go through to the
 * element.
 */
#include "ui/options/item_option.h"

#include "core/formats/number_format.h"

namespace Qavo {
namespace {

constexpr float kRowGap = 12;

// A text key, or the text itself.
std::string CaptionOf(OptionType type, const OptionValue& choice) {
  // A default Resolution stands for the automatic choice and gives a text key, while a real size
  // gives finished text such as "1280 × 720".
  if (const auto* size = std::get_if<Resolution>(&choice)) {
    return *size == Resolution{} ? "option_resolution_auto"
                                 : fmt::format("{} × {}", size->width, size->height);
  }
  if (const auto* number = std::get_if<float>(&choice)) return ToText(*number);
  // For a quality option the choice "high" becomes the key "option_quality_high". Other types use
  // the string unchanged.
  const char* prefix = type == OptionType::Language  ? "language_"
                       : type == OptionType::Quality ? "option_quality_"
                                                     : "";
  return prefix + std::get<std::string>(choice);
}

}  // namespace

void ItemOption::Describe(Fields<ItemOption>& fields) {
  fields.Base<UIBase>()
      .Required("title", &ItemOption::title)
      .Required("elementRoot", &ItemOption::elementRoot)
      .Optional("icon", &ItemOption::icon)
      .Optional("border", &ItemOption::border)
      .Operation("OnClick", &ItemOption::ChangeParameter);
}

void ItemOption::Initialize(const Parameters& parameters) {
  Hub::ListenTo(this);
  Move(parameters.Get<int>(0));
  id = parameters.Get<int>(1);
  title->SetKey(parameters.Get<std::string>(2));
  // Strings are counted apart from the ints: 1 is the icon name and 2 the title. The name at 0 is
  // not read.
  if (const auto iconName = parameters.Get<std::string>(1); !iconName.empty()) {
    SetSprite(icon, "Textures/OptionItems/" + iconName);
  }

  const auto* option = parameters.Get<OptionEntity*>();
  if (!option) return Log::Error("[ItemOption] incoming option is nullable!!!!!");
  optionType = option->type;
  groupType = option->groupType;
  Owner()->name = fmt::format("Option{}", optionType);
  // A reused row drops its old element first, so that the root doesn't hold two.
  if (uiElement) uiElement->DestroySelf();
  uiElement = CreateElement(*option);
}

ItemOptionElement* ItemOption::CreateElement(const OptionEntity& option) const {
  const auto create = [&](OptionElement kind, Parameters parameters) {
    // Added to what the element gets, so that it can name the option when it reports a change.
    parameters.Add(option.type);
    return Create<ItemOptionElement>(kind, elementRoot, parameters);
  };
  std::vector<std::string> entries;
  for (const OptionValue& choice : option.values) entries.push_back(CaptionOf(option.type, choice));
  const Clamper& value = option.Value();

  // Tested ahead of the dropdown, which would otherwise take every option with entries. Only the
  // first entry is shown.
  if (option.type == OptionType::About && !entries.empty())
    return create(OptionElement::Textbox, {entries.front()});
  if (!entries.empty()) return create(OptionElement::Dropdown, {entries, TruncateToInt(value.current)});
  // The range alone decides here: 0 to 1 gives a toggle, on for any value but 0, and 0 to 100
  // gives a slider.
  if (value.min == 0 && value.max == 1) return create(OptionElement::Toggle, {value.current != 0});
  return create(OptionElement::Slider, {value.min, value.max, value.current});
}

// With a width of 100, the row at index 2 stands at 2 × (100 + 12) = 224.
void ItemOption::Move(int index) { rectTransform->SetAnchoredPosition({(Width() + kRowGap) * index, 0}); }

void ItemOption::Active(bool enable) {
  Owner()->SetActive(enable);
  // Sets the element to its own value again, which redraws a slider's caption and reports nothing.
  if (enable) SetOptionValue(GetOptionValue());
}

void ItemOption::SetOptionValue(float value) {
  if (uiElement) uiElement->SetValue(value);
}

void ItemOption::SetOptionValue(const OptionEntity& option) {
  if (option.type == optionType) SetOptionValue(option.Value().current);
}

}  // namespace Qavo

/*
 * Turns an option's type into its range and its list of choices, and moves its value to and from
 * the saves. FillValues must run before Load, because it resets the current value and makes the
 * list that Load checks a stored index against. SetValue takes raw numbers, and GetValue resolves
 * them to an entry or a clamped number.
 */
#include "ui/options/option_entity.h"

#include "core/files/saves.h"
#include "core/interfaces/localization.h"
#include "core/registry/registry.h"
#include "engine/render/quality.h"

namespace Qavo {
namespace {

// Load and Save both build their key here from the id, so what one writes the other finds.
// Changing an option's id cuts it off from its stored value.
SaveParameter Stored(int id, float value) {
  return SaveFloat(SaveKey::ItemOption, static_cast<float>(id))
      .SetDepth(SaveFloat(SaveKey::OptionValue, value));
}

std::vector<OptionValue> ChoicesOf(OptionType type) {
  std::vector<OptionValue> choices;
  if (type == OptionType::About) choices.emplace_back("About Text");
  if (type == OptionType::Quality) {
    for (const QualityLevel level : ValuesOf<QualityLevel>()) choices.emplace_back(NameOf(level));
  }
  if (type == OptionType::Resolution) {
    // Entry 0 is the automatic size, so the display's own sizes start at index 1.
    choices.emplace_back(Resolution{});
    for (const Resolution resolution : Screen::Resolutions()) choices.emplace_back(resolution);
  }
  // Without a localization service the language list stays empty.
  if (const auto* localization = Instance<ILocalization>(); localization && type == OptionType::Language) {
    for (const SystemLanguage language : localization->GetAvailableLanguages())
      choices.emplace_back(NameOf(language));
  }
  return choices;
}

}  // namespace

void OptionEntity::Describe(Fields<OptionEntity>& fields) {
  fields.Base<EntityAsset>()
      .Required("type", &OptionEntity::type)
      .Optional("groupType", &OptionEntity::groupType)
      .Optional("defaultValue", &OptionEntity::defaultValue);
}

void OptionEntity::NewOption(int newId, OptionType newType, OptionsGroupType group,
                             std::vector<OptionValue> choices, Clamper newValue) {
  id = newId;
  type = newType;
  groupType = group;
  values = std::move(choices);
  value = newValue;
  isChanged = true;
}

void OptionEntity::FillValues() {
  values = ChoicesOf(type);
  switch (type) {
    case OptionType::Language:
    case OptionType::Resolution:
    case OptionType::Quality: value = {0, 0, static_cast<float>(values.size())}; break;
    case OptionType::Subtitles:
    case OptionType::FullScreen: value = {0, 0, 1}; break;
    case OptionType::InterfaceSound:
    case OptionType::MouseSensitivity: value = {defaultValue.min, 0, defaultValue.max}; break;
    case OptionType::About:
    case OptionType::None: value.current = 0; break;
    default: value = {0, 0, 100};
  }
}

void OptionEntity::Load() {
  // The clone replaces the range from FillValues as well, while later runs take over only the
  // current value.
  if (Saves::Get(SaveKey::IsFirstLoading, 0) == 0) {
    value = defaultValue.Clone();
    return;
  }
  value.current = Stored(id, defaultValue.current).Load<float>();
  // An index stored on another display, or by another build, may name no entry here.
  const bool isListed = value.current >= 0 && value.current < static_cast<float>(values.size());
  // Number options have no list and pass unchecked. With 8 entries, a stored 12 falls back to the
  // default's current.
  if (!values.empty() && !isListed) value.current = defaultValue.current;
}

void OptionEntity::Save() const { Stored(id, value.current).Save(); }

void OptionEntity::SetValue(float current) {
  value.current = current;
  isChanged = true;
}

OptionValue OptionEntity::GetValue() {
  // With three entries, 1.0 gives the second one. An option without a list goes on to be clamped,
  // which changes `value` itself.
  if (value.current >= 0 && value.current < static_cast<float>(values.size())) {
    return values[static_cast<size_t>(value.current)];
  }
  value.Clamp();
  return value.current;
}

}  // namespace Qavo

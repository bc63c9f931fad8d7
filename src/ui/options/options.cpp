/*
 * Loads the option assets, then passes changes between the settings screen, the saves, the window
 * and the localization service. Start fills the dictionary before it applies anything or connects
 * to the hub. After that Reaction drives the work: Change alters a live option and announces it,
 * ApplyAll sends the groups out and has the options saved, and Revert restores reserveOptions and
 * goes through ApplyAll too. The entities are shared, so dictionaries sent in messages point at
 * the live options and not at copies.
 */
#include "ui/options/options.h"

#include "core/files/saves.h"
#include "core/interfaces/localization.h"
#include "engine/render/quality.h"
#include "ui/hub.h"
#include "ui/options/item_option.h"

namespace Qavo {
namespace {

// The choice of an option, when the dictionary has it and the choice is a T.
template <class T>
std::optional<T> Chosen(const OptionDictionary& options, OptionType type) {
  const auto option = options.find(type);
  if (option == options.end()) return std::nullopt;
  const OptionValue value = option->second->GetValue();
  // A mismatch of kinds counts as no choice: asking for a float gives nothing when the choice is a
  // text entry.
  return std::holds_alternative<T>(value) ? std::optional(std::get<T>(value)) : std::nullopt;
}

// At start only what was saved turns full screen on: a window that the command line made full screen stays
// so.
void ApplyVideo(const OptionDictionary& options, bool atStart = false) {
  const auto level = ParseEnum<QualityLevel>(Chosen<std::string>(options, OptionType::Quality).value_or(""));
  if (level) Quality::SetLevel(*level);

  const auto size = Chosen<Resolution>(options, OptionType::Resolution);
  const auto fullScreen = Chosen<float>(options, OptionType::FullScreen);
  // Both are needed, because the size matters only in a window. Change sends a dictionary of one
  // option, so a size or full-screen choice being tried out waits for ApplyAll, while a quality
  // level is set above at once.
  if (!size || !fullScreen) return;
  if (*fullScreen != 0 || (atStart && Screen::IsFullscreen())) return Screen::SetFullscreen(true);
  // The automatic size is whatever the window has been given.
  if (*size == Resolution{}) return Screen::SetFullscreen(false);
  Screen::SetResolution(*size);
}

}  // namespace

void Options::Start() {
  options = Resources::LoadAll<OptionEntity>(optionEntitiesPath);
  for (const auto& option : options) {
    option->FillValues();
    option->Load();
    // A None option, or a second one of the same type, is still loaded and saved through
    // `options`, but Find does not reach it.
    if (option->type != OptionType::None) optionDictionary.emplace(option->type, option);
  }
  RequestOptions(OptionsGroupType::Sound);
  // Before the first frame is drawn, so that a full-screen game never opens in a window.
  ApplyVideo(optionDictionary, true);
  // Set after the loop, since each Load reads this flag: set earlier, it would send the first run
  // to the saves and not to the defaults. With no options it is 0, so the next start counts as the
  // first again.
  Saves::Set(SaveKey::IsFirstLoading, static_cast<int>(options.size()));
  // The service's present language overrides the index just loaded, and has to be in place before
  // the dictionary is announced.
  ReadLanguage();

  Event(Message::OptionSet, {OptionsGroupType::Empty, optionDictionary});
  // Connected only after the loading, so that messages find a filled dictionary.
  Hub::Connect(this);
  Registry::AddSubscriber(StaticType::Localization, this);
  Screen::FullscreenChangedElsewhere().Add(this, &Options::FollowFullscreen);
  TakeSnapshot();
}

void Options::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::ToSettings: return TakeSnapshot();
    case Message::InitOptions: return Event(Message::SettingsInit, {options});
    case Message::OptionChanged: return Change(parameters.Get<OptionType>(), parameters.Get<float>());
    case Message::OptionSave:
      if (const auto* row = parameters.Get<IItemOption*>())
        Change(row->OptionItemType(), row->GetOptionValue());
      return;
    // Logging in keeps and saves what is being tried out, just as OptionOk does.
    case Message::StartLogIn:
    case Message::OptionOk: return ApplyAll();
    case Message::OptionCancel: return Revert();
    case Message::CancelPage:
      // Cancelling another page must leave the options alone.
      if (parameters.Get<Page>() == Page::Settings) Revert();
      return;
    case Message::OptionApply:
      if (parameters.Get<OptionsGroupType>() == OptionsGroupType::Video)
        ApplyVideo(parameters.Get<OptionDictionary>());
      return;
    case Message::SettingsSave:
      for (const auto& option : options) option->Save();
      return;
    case Message::TranslateAll: return ReadLanguage();
    default: return;
  }
}

// Gives the raw number, which is an index for a list option, and 0 for a type that is not there.
float Options::GetValue(OptionType type) const {
  const auto option = Find(type);
  return option ? option->Value().current : 0;
}

std::vector<std::pair<OptionType, float>> Options::GroupValues(OptionsGroupType group) const {
  std::vector<std::pair<OptionType, float>> values;
  for (const auto& [type, option] : optionDictionary) {
    if (option->groupType == group) values.emplace_back(type, option->Value().current);
  }
  return values;
}

// Sends [type, value] for one option at a time, unlike ApplyAll, which sends a group with its
// dictionary.
void Options::RequestOptions(OptionsGroupType group) {
  for (const auto& option : options) {
    if (option->groupType == group) Event(Message::OptionApply, {option->type, option->Value().current});
  }
}

Shared<OptionEntity> Options::Find(OptionType type) const {
  const auto found = optionDictionary.find(type);
  return found == optionDictionary.end() ? nullptr : found->second;
}

void Options::Change(OptionType type, float value) {
  const auto option = Find(type);
  if (!option) return;
  // Set before any message goes out, because receivers read the value from the shared option.
  option->SetValue(value);
  const OptionsGroupType group = option->groupType;
  const OptionDictionary changed{{type, option}};
  Event(Message::OptionSet, {group, changed});
  // Chosen goes through GetValue, which clamps: in a range of 0 to 100, a value of 120 goes out as
  // 100.
  if (group == OptionsGroupType::Sound) {
    Event(Message::OptionApply, {group, changed, type, Chosen<float>(changed, type).value_or(0)});
  }
  if (group == OptionsGroupType::Video) Event(Message::OptionApply, {group, changed});
  if (type == OptionType::Language) ApplyLanguage();
}

void Options::TakeSnapshot() {
  for (const auto& [type, option] : optionDictionary) reserveOptions[type] = option->Value().current;
  Event(Message::OptionSet, {OptionsGroupType::Empty, optionDictionary});
}

void Options::Revert() {
  // Find is not checked for null here, because a key enters reserveOptions only for a type that
  // the dictionary holds. A key added for any other type would break this.
  for (const auto& [type, value] : reserveOptions) Find(type)->SetValue(value);
  // ApplyAll does not set the service's language, so that goes back separately.
  ApplyLanguage();
  ApplyAll();
}

void Options::ApplyAll() {
  using enum OptionsGroupType;
  for (const OptionsGroupType group : {About, Game, Sound, Video}) {
    // The filter works on a copy of the dictionary. An option whose group is Empty is in none of
    // these messages, yet SettingsSave still stores it.
    OptionDictionary members = optionDictionary;
    std::erase_if(members, [group](const auto& entry) { return entry.second->groupType != group; });
    Event(Message::OptionApply, {group, members});
  }
  // Reaction answers this by saving each option.
  Event(Message::SettingsSave);
  // What has been saved is what a later cancel goes back to, however the screen is opened.
  TakeSnapshot();
}

void Options::FollowFullscreen(bool on) {
  const auto option = Find(OptionType::FullScreen);
  if (!option) return;
  // Taken outside the settings, so cancelling them does not undo it, and the next start opens as it is left.
  option->SetValue(reserveOptions[OptionType::FullScreen] = on ? 1.f : 0.f);
  option->Save();
  Event(Message::OptionSet, {option->groupType, OptionDictionary{{OptionType::FullScreen, option}}});
}

void Options::ReadLanguage() {
  const auto option = Find(OptionType::Language);
  const auto* localization = Instance<ILocalization>();
  if (!option || !localization) return;
  const auto& names = option->values;
  auto entry = std::ranges::find(names, OptionValue(NameOf(localization->CurrentLanguage())));
  // English stands in when the current language is not listed. When that is missing too, the
  // option keeps its index.
  if (entry == names.end()) entry = std::ranges::find(names, OptionValue(NameOf(SystemLanguage::English)));
  const auto index = static_cast<float>(entry - names.begin());
  // An equal index returns before the snapshot is touched. Change sets the option before the
  // service, so a language being tried out ends here and can still be cancelled.
  if (entry == names.end() || index == option->Value().current) return;
  // It was picked elsewhere, so cancelling the options does not undo it.
  option->SetValue(reserveOptions[OptionType::Language] = index);
}

void Options::ApplyLanguage() const {
  auto* localization = Instance<ILocalization>();
  const auto language =
      ParseEnum<SystemLanguage>(Chosen<std::string>(optionDictionary, OptionType::Language).value_or(""));
  // Revert calls this whether or not the language was touched, so an unchanged one is not set
  // again.
  if (localization && language && *language != localization->CurrentLanguage()) {
    localization->SetSystemLanguage(*language);
  }
}

}  // namespace Qavo

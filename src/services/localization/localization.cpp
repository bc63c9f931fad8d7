/*
 * Reads texts from JSON files and looks them up by key in the current language. They are gathered
 * in `items`, one per key with a value per language, and Init flattens those into localizedKeys,
 * the map that lookups use. A change to an item therefore stays unseen until Init runs again.
 * TextForFolder stands apart: it is static, reads the files itself and touches none of this state.
 */
#include "services/localization/localization.h"

#include <algorithm>

#include "core/files/files.h"
#include "core/formats/text_format.h"
#include "engine/content/content_roots.h"
#include "engine/content/templates.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/platform/settings_store.h"
#include "engine/widgets/text.h"

namespace Qavo {
namespace {

// Every JSON file of the folder, hidden ones too, with the common ones first so that a game's own texts win.
std::vector<ResourceFile> TextFiles(const std::string& folder) {
  constexpr std::string_view kJson[] = {".json"};
  std::vector<ResourceFile> files;
  // One path can have several files behind it; `skip` walks through them until Read finds no more.
  for (const std::string& path : Resources::List(folder, ".json"))
    for (int skip = 0; auto file = Resources::Read(path, kJson, skip); ++skip)
      files.push_back(std::move(*file));
  // The slash keeps out a folder whose name merely begins the same way.
  const std::string common = Content::FolderOf("common") + "/";
  // Stable, so that files keep their listed order within each group; the last one read wins.
  std::ranges::stable_partition(files,
                                [&](const ResourceFile& file) { return file.origin.starts_with(common); });
  return files;
}

// The language that the player picked, kept from one run to the next.
constexpr std::string_view kChosenLanguage = "Language";

}  // namespace

void Localization::Describe(Fields<Localization>& fields) {
  fields.Optional("textsPath", &Localization::textsPath)
      .Optional("availableLanguages", &Localization::availableLanguages)
      .Optional("displayLanguages", &Localization::displayLanguages);
}

void Localization::OnCreated() {
  StaticBehaviour::OnCreated();
  for (const ResourceFile& file : TextFiles(textsPath))
    if (const std::optional<Json> texts = Templates::Parse(file)) ReadTexts(file.origin, *texts);
  // Comes after the files, whose texts it flattens, and before the translator, which needs the
  // finished map.
  Init(StartLanguage());
  // Widgets take no answer to mean "keep the authored text".
  Text::SetTranslator([self = Handle(this)](const std::string& key) {
    // The translator can outlive this object; the captured handle then tests false and the key
    // gets no answer.
    std::string text;
    return self && self->TryLocalize(key, text) ? text : "";
  });
}

void Localization::Start() {
  Registry::AddSubscriber(StaticType::UI, this);
  NameWindow();
}

void Localization::NameWindow() const {
  if (const auto title = localizedKeys.find(kTitleKey); title != localizedKeys.end())
    Display::SetTitle(title->second);
}

void Localization::ReadTexts(const std::string& file, const Json& texts) {
  Reader reader(file);
  if (!texts.IsObject()) return reader.Expected("an object of texts", texts);
  for (const auto& [key, json] : texts.Members()) {
    const Reader::Step step(reader, key);
    std::vector<std::string> values;
    Codec<std::vector<std::string>>::Read(values, json, reader);
    // Must follow the Codec's read, whose result it replaces. With two languages "Qavo" becomes
    // {"Qavo", "Qavo"}.
    if (json.IsString()) values.assign(availableLanguages.size(), json.AsString());
    if (values.size() != availableLanguages.size())
      reader.Expected(fmt::format("a text for each of the {} languages", availableLanguages.size()), json);
    // Text and language are paired by place, so the order of availableLanguages matters. After a
    // wrong count is reported, the texts that do have a language are still taken: two texts for
    // three languages fill the first two.
    for (size_t i = 0; i < std::min(values.size(), availableLanguages.size()); ++i)
      Item(key).SetValue(availableLanguages[i], std::move(values[i]));
  }
}

LocalizedItem& Localization::Item(const std::string& key) {
  // The size is the index that a new item is about to get; a known key keeps its old one. These
  // indexes hold because items are only ever appended. A returned reference can dangle once
  // another new key makes the vector grow.
  const auto [entry, isNew] = localizedItems.try_emplace(key, items.size());
  if (isNew) items.emplace_back().key = key;
  return items[entry->second];
}

void Localization::Init(SystemLanguage newLanguage) {
  language = newLanguage;
  const bool available = std::ranges::count(availableLanguages, language) > 0;
  // Without this, a key that has no text in the new language or English would go on showing the
  // old one.
  localizedKeys.clear();
  for (const LocalizedItem& item : items) {
    const TranslatedValue* text = available ? item.GetValue(language) : nullptr;
    // The fallback works per item, so a single missing translation shows English among translated
    // texts. A key with neither is left out, and TryLocalize fails for it.
    if (!text) text = item.GetValue(SystemLanguage::English);
    if (text) localizedKeys[item.key] = text->value;
  }
  Log::Info("{} inited: {}", GetName(this), FormatString(NameOf(language), "color:magenta"));
}

bool Localization::TryLocalize(std::string_view key, std::string& text) const {
  if (key.empty()) {
    // An empty key sets a text and still returns false, whereas an unknown key leaves the caller's
    // text as it was.
    text = "none";
    return false;
  }
  const auto found = localizedKeys.find(key);
  if (found == localizedKeys.end()) return false;
  text = found->second;
  return true;
}

std::vector<SystemLanguage> Localization::GetAvailableLanguages() const {
  if (items.empty()) return {};
  std::vector<SystemLanguage> languages;
  for (const TranslatedValue& text : items.front().values) languages.push_back(text.language);
  // Sorted by enum value, not by the order of the texts.
  std::ranges::sort(languages);
  return languages;
}

SystemLanguage Localization::StartLanguage() const {
  const auto chosen = ParseEnum<SystemLanguage>(SettingsStore::GetString(kChosenLanguage));
  // A stored name that does not parse or is no longer available is ignored. The device's language
  // is not checked here, since Init falls back to English.
  return chosen && std::ranges::count(availableLanguages, *chosen) ? *chosen : Device::Language();
}

void Localization::SetSystemLanguage(SystemLanguage newLanguage) {
  SettingsStore::SetString(kChosenLanguage, NameOf(newLanguage));
  // Init has to rebuild the map before the window, the widgets and the listeners of TranslateAll
  // ask for their texts.
  Init(newLanguage);
  NameWindow();
  Text::RefreshTranslations();
  Event(Message::TranslateAll);
}

std::string Localization::TextForFolder(std::string_view key, const std::string& folder) {
  const auto chosen = ParseEnum<SystemLanguage>(SettingsStore::PeekString(folder, kChosenLanguage));
  const SystemLanguage wanted = chosen ? *chosen : Device::Language();
  const auto at = std::ranges::find(kLanguages, wanted);
  // With no instance to ask for availableLanguages, the place in a list comes from kLanguages:
  // Russian reads index 1. Any language not in it reads index 0, English.
  const size_t index = at == kLanguages.end() ? 0 : at - kLanguages.begin();
  std::string text;
  // A later file wins, as in play: a game's own text over the common one.
  for (const ResourceFile& file : TextFiles("Texts")) {
    const std::optional<Json> texts = Templates::Parse(file);
    if (!texts || !texts->IsObject()) continue;
    const Json* json = texts->Find(key);
    if (!json) continue;
    if (json->IsString()) text = json->AsString();
    const std::vector<Json>& values = json->Items();
    // A list too short for the index, or with something other than a string there, leaves the text
    // found in an earlier file.
    if (values.size() > index && values[index].IsString()) text = values[index].AsString();
  }
  return text;
}

SystemLanguage Localization::GetSystemLanguage(std::string_view languageName) {
  return ParseEnum<SystemLanguage>(languageName).value_or(SystemLanguage::English);
}

Json Localization::Serialize() const {
  Json dictionary = Json::Object();
  // Appended without a search for duplicates, as Item keeps the keys unique.
  for (const LocalizedItem& item : items) dictionary.Members().push_back({item.key, item.Serialize()});
  return dictionary;
}

void Localization::Deserealize(const Json& dictionary) {
  // Merges into the present items: keys that the dictionary lacks stay as they are.
  for (const auto& [key, texts] : dictionary.Members()) Item(key).Deserealize(texts);
}

void Localization::Save() const {
  // Without an IFiles service, saving does nothing, and so does loading.
  if (auto* files = Instance<IFiles>()) files->PutIntoFile(FileType::Localization, Serialize());
}

void Localization::Load() {
  if (auto* files = Instance<IFiles>()) Deserealize(files->GetFromFile(FileType::Localization));
}

}  // namespace Qavo

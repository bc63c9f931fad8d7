#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/registry/static_behaviour.h"
#include "services/localization/localized_item.h"

namespace Qavo {

// Holds every text of the game. They come from all files of the resource folder `textsPath`, in the form
//   {"label_free": ["Free", "Бесплатно"], "label_logo": "Qavo"}
// with one text for each of `availableLanguages`, or one for all. A game's text replaces a common one of its
// key. The language starts as the one the player last picked, or else the device's; one that is not available
// shows English. The game's title, the text "game_title" where it has one, names the window in that language.
class Localization : public StaticBehaviour, public ILocalization {
 public:
  // Labels are created and destroyed by the handlers of a language change.
  Localization() : StaticBehaviour(Walk::ByPosition) {}

  static void Describe(Fields<Localization>& fields);
  StaticType ServiceKey() const override { return kKey; }

  bool TryLocalize(std::string_view key, std::string& text) const override;
  // Those of the first item.
  std::vector<SystemLanguage> GetAvailableLanguages() const override;
  void SetSystemLanguage(SystemLanguage newLanguage) override;
  SystemLanguage CurrentLanguage() const override { return language; }
  // By its exact name; English for any other text.
  static SystemLanguage GetSystemLanguage(std::string_view languageName);

  // The text of `key` in the language that the player picked in the data folder `folder`, or else the
  // device's, or else English, read from the text files at once: for a word to the player of a second launch,
  // which runs no scene. Empty when no file has the key.
  static std::string TextForFolder(std::string_view key, const std::string& folder);

  // The item of a key, added if it is new. Changes show at the next SetSystemLanguage.
  LocalizedItem& Item(const std::string& key);

  // The exchange form for translators' tools: {"key": {"EN": "...", "RU": "..."}}, and its file.
  Json Serialize() const;
  void Deserealize(const Json& dictionary);
  void Save() const;
  void Load();

  std::string textsPath = "Texts";
  std::vector<SystemLanguage> availableLanguages{kLanguages.begin(), kLanguages.end()};
  std::vector<SystemLanguage> displayLanguages;

 private:
  void OnCreated() override;
  void Start() override;
  void ReadTexts(const std::string& file, const Json& texts);
  void Init(SystemLanguage newLanguage);
  void NameWindow() const;

  static constexpr std::string_view kTitleKey = "game_title";
  static constexpr std::array kLanguages{SystemLanguage::English, SystemLanguage::Russian};
  SystemLanguage StartLanguage() const;

  SystemLanguage language = SystemLanguage::Russian;
  std::vector<LocalizedItem> items;
  std::map<std::string, size_t> localizedItems;                   // index into `items`
  std::map<std::string, std::string, std::less<>> localizedKeys;  // the current texts
};

}  // namespace Qavo

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/interfaces/localization.h"
#include "engine/base/json.h"

namespace Qavo {

// One key with its text in each language.
struct LocalizedItem {
  LocalizedItem() = default;
  // With a placeholder for each language.
  LocalizedItem(std::string itemKey, const std::vector<SystemLanguage>& languages);

  const TranslatedValue* GetValue(SystemLanguage language) const;
  void SetValue(SystemLanguage language, std::string text);
  bool Contains(std::string_view text) const { return key.find(text) != std::string::npos; }

  // {"EN": "...", "RU": "..."}, without the placeholders.
  Json Serialize() const;
  // Updates and adds; removes nothing.
  void Deserealize(const Json& dictionary);

  std::string key;
  std::vector<TranslatedValue> values;
};

}  // namespace Qavo

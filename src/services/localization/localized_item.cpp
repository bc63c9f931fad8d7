/*
 * Keeps one key's translations in a flat list searched by language, and turns that list into a
 * JSON object keyed by language code and back.
 */
#include "services/localization/localized_item.h"

#include <algorithm>

#include "core/files/json_helper.h"
#include "core/formats/language_codes.h"

namespace Qavo {

LocalizedItem::LocalizedItem(std::string itemKey, const std::vector<SystemLanguage>& languages)
    : key(std::move(itemKey)) {
  for (SystemLanguage language : languages) values.emplace_back(language);
}

const TranslatedValue* LocalizedItem::GetValue(SystemLanguage language) const {
  const auto found = std::ranges::find(values, language, &TranslatedValue::language);
  // Points into the vector, so a later SetValue that appends a language can leave it dangling;
  // look it up again rather than keep it.
  return found == values.end() ? nullptr : &*found;
}

void LocalizedItem::SetValue(SystemLanguage language, std::string text) {
  const auto found = std::ranges::find(values, language, &TranslatedValue::language);
  if (found == values.end())
    values.emplace_back(language, std::move(text));
  else
    found->value = std::move(text);
}

Json LocalizedItem::Serialize() const {
  Json dictionary = Json::Object();
  for (const TranslatedValue& text : values)
    if (!text.IsPlaceholder()) dictionary.Set(ToSmall(text.language), text.value);
  return dictionary;
}

void LocalizedItem::Deserealize(const Json& dictionary) {
  if (!dictionary.IsObject()) return;
  // A language already listed, or a code that occurs twice, is overwritten through SetValue
  // instead of getting a second entry.
  for (const auto& [code, text] : dictionary.Members()) SetValue(ToLanguage(code), JsonHelper::TextOf(text));
}

}  // namespace Qavo

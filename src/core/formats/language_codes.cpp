/*
 * Translates between languages and localization codes with one table searched in both directions;
 * languages outside it go by their enum names.
 */
#include "core/formats/language_codes.h"

#include <utility>

#include "core/formats/text_format.h"

namespace Qavo {
namespace {

using enum SystemLanguage;
constexpr std::pair<SystemLanguage, std::string_view> kCodes[] = {
    {English, "EN"},    {French, "FR"}, {German, "DE"},        {Italian, "IT"},
    {Japanese, "JA"},   {Korean, "KO"}, {Portuguese, "PT-EU"}, {Russian, "RU"},
    {Spanish, "ES-EU"}, {Thai, "TH"},   {Turkish, "TR"},       {ChineseSimplified, "ZN"}};

}  // namespace

std::string ToSmall(SystemLanguage language) {
  for (const auto& [known, code] : kCodes)
    if (known == language) return std::string(code);
  return ToLower(NameOf(language));
}

SystemLanguage ToLanguage(std::string_view code) {
  // "EN" is found here, while "en" is not and is then tried as a language name. Text that matches
  // neither gives the enum's zero value.
  for (const auto& [language, known] : kCodes)
    if (known == code) return language;
  return ParseEnumIgnoringCase<SystemLanguage>(code).value_or(SystemLanguage{});
}

}  // namespace Qavo

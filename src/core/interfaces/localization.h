#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/registry/static_type.h"
#include "engine/platform/system_language.h"
#include "engine/prelude.h"

namespace Qavo {

// The word that marks a text still waiting for its translator, in the localization files and their editor
// alike. It is part of their format: saving leaves out every text that holds it.
inline constexpr std::string_view kUntranslatedMark = "TODO";

// One language's text of something.
struct TranslatedValue {
  TranslatedValue() = default;
  // A text for a translator to fill in: the mark, a colon and the language's name.
  explicit TranslatedValue(SystemLanguage of)
      : language(of), value(std::string(kUntranslatedMark) + ": " + std::string(NameOf(of))) {}
  TranslatedValue(SystemLanguage of, std::string text) : language(of), value(std::move(text)) {}

  bool IsPlaceholder() const { return value.find(kUntranslatedMark) != std::string::npos; }

  SystemLanguage language = SystemLanguage::English;
  std::string value;
};

// Most code needs only Translate, of core/formats/text_format.h.
class ILocalization {
 public:
  static constexpr StaticType kKey = StaticType::Localization;
  virtual ~ILocalization() = default;

  virtual bool TryLocalize(std::string_view key, std::string& text) const = 0;
  virtual std::vector<SystemLanguage> GetAvailableLanguages() const = 0;
  // For the rest of the run. Sends TranslateAll to the service's subscribers.
  virtual void SetSystemLanguage(SystemLanguage language) = 0;
  virtual SystemLanguage CurrentLanguage() const = 0;
};

}  // namespace Qavo

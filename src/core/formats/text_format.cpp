/*
 * Builds and takes apart texts for the interface and the log: translations, numbered placeholders,
 * rich-text tags and debug listings. Split is the base of the small parsers here, and they count
 * on it returning at least one piece. A format written as text is first parsed into a map, and the
 * map form then adds the tags. Coloured logging cuts a message at its brackets and sends each
 * marked part through the same path.
 */
#include "core/formats/text_format.h"

#include <algorithm>
#include <charconv>

#include "core/formats/number_format.h"
#include "core/interfaces/localization.h"
#include "core/registry/registry.h"
#include "core/types/page.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Qavo {
namespace {

std::string TypeName(const Value& value) {
  if (value.IsNull()) return "null";
  if (const Object* object = value.AsObject()) return ShortName(typeid(*object));
  if (value.Is<int>()) return "int";
  if (value.Is<int64_t>()) return "long";
  if (value.Is<float>()) return "float";
  if (value.Is<double>()) return "double";
  if (value.Is<bool>()) return "bool";
  if (value.Is<std::string>()) return "string";
  return value.Is<Page>() ? "Page" : "value";
}

}  // namespace

std::string Translate(std::string_view key) {
  static const Service<ILocalization> localization;
  std::string text;
  // A missing text shows up as its key on screen, not as a blank.
  return localization && localization->TryLocalize(key, text) ? text : std::string(key);
}

std::string FillText(std::string_view text, const std::vector<std::string>& values) {
  const char* const end = text.data() + text.size();
  std::string filled;
  for (const char* at = text.data(); at != end; ++at) {
    if (*at == '{') {
      size_t index = 0;
      const auto [close, error] = std::from_chars(at + 1, end, index);
      // `close` is compared with the end before it is read, for a text that stops right after the
      // number. An index without a value fails the test, and its brace is copied like any other
      // character.
      if (error == std::errc() && close != end && *close == '}' && index < values.size()) {
        filled += values[index];
        // Stops on the closing brace, which the loop's own step then passes. Inserted values are
        // not scanned again, so a value containing "{0}" stays as written.
        at = close;
        continue;
      }
    }
    filled += *at;
  }
  return filled;
}

std::string FormatString(std::string_view need, std::string_view format) {
  std::map<TextParameter, std::string> parsed;
  for (const std::string& item : Split(format, ';')) {
    const std::vector<std::string> pair = Split(item, ':');
    // Also skips the empty piece that a trailing ";" leaves.
    if (pair.size() < 2) continue;
    // Unknown names are ignored, and a repeated name keeps its last value.
    if (const auto key = ParseEnumIgnoringCase<TextParameter>(pair[0])) parsed[*key] = pair[1];
  }
  return FormatString(need, parsed);
}

std::string FormatString(std::string_view need, const std::map<TextParameter, std::string>& format) {
  std::string text(need);
  // The map goes in enum order, whatever the order in the text: colour ends up innermost, then
  // size, then the styles. With the styles "b,i", "b" is applied first and "i" encloses it.
  for (const auto& [parameter, value] : format) {
    switch (parameter) {
      case TextParameter::Color: text = fmt::format("<color={}>{}</color>", value, text); break;
      case TextParameter::Size: text = fmt::format("<size={}>{}</size>", value, text); break;
      case TextParameter::Style:
        for (const std::string& style : Split(value, ',')) text = fmt::format("<{0}>{1}</{0}>", style, text);
        break;
    }
  }
  return text;
}

std::string ToStringColor(RichColor color) { return ToLower(NameOf(color)); }

std::string ToHex(Color color) {
  // Channels are cut, not rounded: 0.5 gives 127.5, then 127, written "7F". The clamp keeps each
  // one to two hex digits.
  const auto byte = [](float channel) { return std::clamp(TruncateToInt(channel * 255), 0, 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  // Bytes of multi-byte UTF-8 characters lie outside A to Z, so they pass through unchanged.
  for (char& letter : lower)
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one empty piece makes an empty text give one piece; "a,,b" gives "a", "" and
  // "b".
  std::vector<std::string> pieces(1);
  for (char character : text) {
    if (character == separator)
      pieces.emplace_back();
    else
      pieces.back() += character;
  }
  return pieces;
}

std::string GetName(const Component* component) { return GetName(component ? component->Owner() : nullptr); }

std::string GetName(const SceneObject* object) { return object ? object->name : "NULL"; }

std::string ToStringDebug(const Parameters& parameters) {
  std::string text = "\n";
  int index = 0;
  for (const Value& value : parameters)
    text += fmt::format("[{}]{} ({})\n", index++, value.ToString(), TypeName(value));
  return text;
}

std::string Concat(const std::vector<std::string>& value, int startIndex, int maxCount) {
  std::string text;
  // A count of -1 moves away from zero as it is lowered, so only the end of the list stops the
  // loop. A negative start is taken as 0.
  for (int i = std::max(startIndex, 0); i < std::ssize(value) && maxCount != 0; ++i, --maxCount)
    text += "\n" + value[i];
  return text;
}

void ColoredDebug::Log(std::string_view message, const std::vector<std::string>& colors) {
  const std::vector<std::string> parts = Split(message, '[');
  // There is one part more than there are "[" characters. With too few colours the counts are
  // logged, then the whole message in the first colour, or plain if there is none.
  if (colors.size() < parts.size() - 1) {
    Engine::Log::Info("Parts: {}; Colors: {}", parts.size(), colors.size());
    Engine::Log::Info("{}",
                      colors.empty() ? std::string(message) : FormatString(message, "color:" + colors[0]));
    return;
  }
  std::string text = parts[0];
  // Part i follows the i-th "[" and takes colour i - 1. The text up to "]" is coloured, what
  // follows is plain, and the brackets themselves are dropped.
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::vector<std::string> pieces = Split(parts[i], ']');
    text += FormatString(pieces[0], "color:" + colors[i - 1]);
    if (pieces.size() > 1) text += pieces[1];
  }
  Engine::Log::Info("{}", text);
}

void ColoredDebug::Log(std::string_view message, RichColor color) {
  // The added brackets make the whole message one coloured part. If it has a "[" of its own, one
  // colour is too few and the fallback colours it whole, brackets included.
  Log(fmt::format("[{}]", message), {ToStringColor(color)});
}

}  // namespace Qavo

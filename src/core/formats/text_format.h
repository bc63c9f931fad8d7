#pragma once

#include <fmt/core.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/prelude.h"

namespace Engine {
class Component;
class Parameters;
class SceneObject;
}  // namespace Engine

namespace Qavo {

NAMED_ENUM(RichColor, Aqua = 0, Black = 1, Blue = 2, Brown = 3, Darkblue = 5, Green = 7, Grey = 8,
           Lightblue = 9, Lime = 10, Magenta = 11, Maroon = 12, Navy = 13, Olive = 14, Orange = 15,
           Purple = 16, Red = 17, Silver = 18, Teal = 19, White = 20, Yellow = 21);
NAMED_ENUM(TextParameter, Color = 0, Size = 1, Style = 2);

// The localized text of a key; the key itself without a localization service or a text.
std::string Translate(std::string_view key);

// Replaces {0}, {1}... in a text that comes from content. Anything else in braces stays as it is.
std::string FillText(std::string_view text, const std::vector<std::string>& values);
template <class... Values>
std::string Format(std::string_view text, const Values&... values) {
  return FillText(text, {fmt::format("{}", values)...});
}
// Translate("quest.merge.description", 5)
template <class First, class... Rest>
std::string Translate(std::string_view key, const First& first, const Rest&... rest) {
  return Format(Translate(key), first, rest...);
}

// Wraps a text in rich-text tags: FormatString("x", "color:red;size:20;style:b,i").
std::string FormatString(std::string_view need, std::string_view format);
std::string FormatString(std::string_view need, const std::map<TextParameter, std::string>& format);
std::string ToStringColor(RichColor color);
// "#RRGGBB"
std::string ToHex(Color color);

inline const char* ToText(bool value) { return value ? "True" : "False"; }
inline bool IsNullOrEmpty(std::string_view value) { return value.empty(); }
// Of ASCII letters only.
std::string ToLower(std::string_view text);
template <NamedEnum E>
std::optional<E> ParseEnumIgnoringCase(std::string_view name) {
  const std::string wanted = ToLower(name);
  for (const EnumTable::Member& member : TableOf<E>().members)
    if (ToLower(member.name) == wanted) return static_cast<E>(member.value);
  return std::nullopt;
}
// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

// "NULL" for none.
std::string GetName(const Component* component);
std::string GetName(const SceneObject* object);

// A line for each value, with its index and type.
std::string ToStringDebug(const Parameters& parameters);
// At most `maxCount` strings (-1: all) from `startIndex` on, each after a line break.
std::string Concat(const std::vector<std::string>& value, int startIndex, int maxCount = -1);

namespace ColoredDebug {

// Logs the message with its [bracketed] parts in the given colours, in turn.
void Log(std::string_view message, const std::vector<std::string>& colors);
void Log(std::string_view message, RichColor color);

}  // namespace ColoredDebug
}  // namespace Qavo

/*
 * Turns tagged text into a flat list of characters that each carry their full style, and turns
 * such text back into plain or terminal output. Parse is the centre: it walks the text once, and
 * OpenTags holds the tags open at that point and works out the style for the next character. Strip
 * and ForTerminal run Parse and read its list. Escape does the reverse of one step in Parse, so
 * that a "<" can pass through it as a letter.
 */
#include "engine/text/rich_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/text/utf8.h"

namespace Engine::RichText {
namespace {

constexpr std::string_view kLessThan = "<lt>";
constexpr size_t kLongestTag = 32;
constexpr int kLargestSize = 1000;

// A failed or overflowing number leaves `number` at 0 and is refused along with zero and
// negatives. With a current size of 40, "150%" gives 60, while "40px" is refused for its unit.
std::optional<float> ParseSize(std::string_view text, float current) {
  int number = 0;
  const char* end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
  const std::string_view unit = text.substr(end - text.data());
  if (number <= 0 || !(unit.empty() || unit == "%")) return std::nullopt;
  return std::min<float>(unit.empty() ? number : current * number / 100, kLargestSize);
}

// The tags that are open at a point of the text. They may be closed in any order.
class OpenTags {
 public:
  explicit OpenTags(const CharacterStyle& base) : base(base) {}

  // False for what is not a tag.
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    if (tag == "b") return ++bold;
    if (tag == "i") return ++italic;
    // A percentage builds on the size in force here, so nested tags multiply: 150% inside 150% of
    // 40 is 90.
    if (tag.starts_with("size=")) return Push(sizes, ParseSize(tag.substr(5), Style().size));
    if (tag.starts_with("color=")) return Push(colors, Color::Parse(tag.substr(6)));
    return false;
  }

  CharacterStyle Style() const {
    return {sizes.empty() ? base.size : sizes.back(), colors.empty() ? base.color : colors.back(),
            base.bold || bold > 0, base.italic || italic > 0};
  }

 private:
  template <class T>
  static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    // A value that did not parse opens nothing, and the false result makes Parse show the tag as
    // text.
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  // A closing tag with nothing open is still swallowed as a tag.
  bool Close(std::string_view name) {
    if (name == "b" && bold > 0) --bold;
    if (name == "i" && italic > 0) --italic;
    if (name == "size" && !sizes.empty()) sizes.pop_back();
    if (name == "color" && !colors.empty()) colors.pop_back();
    return name == "b" || name == "i" || name == "size" || name == "color";
  }

  CharacterStyle base;
  std::vector<float> sizes;
  std::vector<Color> colors;
  int bold = 0;
  int italic = 0;
};

}  // namespace

void Parse(std::string_view text, const CharacterStyle& style, bool readTags,
           std::vector<StyledCharacter>& characters) {
  characters.clear();
  OpenTags tags(style);
  while (!text.empty()) {
    // A tag must close within 32 bytes, brackets included, which also bounds the search at each
    // "<".
    const size_t end = readTags && text.front() == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
    if (end != text.npos && text.starts_with(kLessThan)) {
      characters.push_back({'<', tags.Style()});
      text.remove_prefix(kLessThan.size());
    } else if (end != text.npos && tags.Apply(text.substr(1, end - 1))) {
      text.remove_prefix(end + 1);
    } else if (const char32_t code = Utf8::Take(text); code != '\r') {
      characters.push_back({code, tags.Style()});
    }
  }
}

std::string Escape(std::string_view text) {
  std::string escaped;
  // Replacing "<" is enough, since no tag starts without it: "<b>" becomes "<lt>b>".
  for (const char& byte : text) escaped += byte == '<' ? kLessThan : std::string_view(&byte, 1);
  return escaped;
}

std::string Strip(std::string_view text) {
  std::vector<StyledCharacter> characters;
  Parse(text, {}, true, characters);
  std::u32string codes;
  for (const StyledCharacter& character : characters) codes += character.code;
  return Utf8::Encode(codes);
}

std::string ForTerminal(std::string_view text) {
  std::vector<StyledCharacter> characters;
  Parse(text, {}, true, characters);
  std::string shown;
  CharacterStyle current;
  const auto escape = [](const CharacterStyle& style) {
    // Each sequence starts with a reset, so it needs to name only what is on now, and bold or
    // colour can end without codes of their own.
    std::string codes = "\x1b[0";
    if (style.bold) codes += ";1";
    if (style.color) {
      const auto channel = [](float value) {
        return static_cast<int>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
      };
      codes += fmt::format(";38;2;{};{};{}", channel(style.color->r), channel(style.color->g),
                           channel(style.color->b));
    }
    return codes + "m";
  };
  for (const StyledCharacter& character : characters) {
    // Size and italics have no code here, so a change in them alone writes nothing.
    if (character.style.color != current.color || character.style.bold != current.bold) {
      current = character.style;
      shown += escape(current);
    }
    shown += Utf8::Encode(std::u32string(1, character.code));
  }
  // Keeps the last style from running on into whatever the terminal prints next.
  if (current.color || current.bold) shown += "\x1b[0m";
  return shown;
}

}  // namespace Engine::RichText

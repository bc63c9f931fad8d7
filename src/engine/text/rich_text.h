#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

struct CharacterStyle {
  float size = 0;              // of the em
  std::optional<Color> color;  // none: that of the whole text
  bool bold = false;
  bool italic = false;
};

struct StyledCharacter {
  char32_t code;
  CharacterStyle style;
};

// Text with the nested tags <b>, <i>, <size=40> or <size=150%>, and <color=red> or <color=#RRGGBB[AA]>.
// <lt> stands for "<". Anything else between angle brackets is plain text.
namespace RichText {

// Replaces the contents of `characters`. Without `readTags` every character is taken as it stands.
void Parse(std::string_view text, const CharacterStyle& style, bool readTags,
           std::vector<StyledCharacter>& characters);

// Makes outside text, such as a player's name, safe to put between tags.
std::string Escape(std::string_view text);

// What a reader sees: the text without its tags.
std::string Strip(std::string_view text);
// The same, with its colours and bold as a colour terminal shows them.
std::string ForTerminal(std::string_view text);

}  // namespace RichText
}  // namespace Engine

/*
 * Converts between UTF-8 and code points. Take does the decoding and always removes at least one
 * byte, so loops such as the one in Decode come to an end on malformed text too.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace Engine::Utf8 {

char32_t Take(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits of the first byte give the length: none for ASCII, one for a stray
  // continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not belong stays in the text and is read as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // Refuses characters written longer than needed, such as C0 80 for zero.
  return character < kLeastOfLength[length] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += Take(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  constexpr char32_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    // U+00E9 has one trailing byte and becomes C3 A9.
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadMarks[trailing] | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return text;
}

}  // namespace Engine::Utf8

/*
 * Upper-cases UTF-8 text by code point; a character outside a–z, а–я and ё passes through
 * unchanged.
 */
#pragma once

#include <string>
#include "engine/text/utf8.h"

namespace Qavo::Shooter {

// Of Latin and Cyrillic letters.
inline std::string ToUpper(std::string_view text) {
  std::u32string letters = Engine::Utf8::Decode(text);
  for (char32_t& letter : letters) {
    if ((letter >= U'a' && letter <= U'z') || (letter >= U'а' && letter <= U'я')) letter -= 0x20;
    // ё (U+0451) lies beyond я and 0x50 above its capital, so the shift by 0x20 does not fit it.
    if (letter == U'ё') letter = U'Ё';
  }
  return Engine::Utf8::Encode(letters);
}

}  // namespace Qavo::Shooter

#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

// Takes one character off the front of a text that is not empty. A malformed byte reads as U+FFFD.
char32_t Take(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Engine::Utf8

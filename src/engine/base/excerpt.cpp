/*
 * Copies a bounded piece of text, replaces its control characters and notes the length left out.
 */
#include "engine/base/excerpt.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

std::string Excerpt(std::string_view text, size_t most) {
  size_t kept = std::min(text.size(), most);
  const auto continues = [&](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
  while (kept > 0 && kept < text.size() && continues(kept)) --kept;
  std::string excerpt(text.substr(0, kept));
  for (char& letter : excerpt) {
    // Without the cast, bytes of UTF-8 letters could be negative and would all turn into question
    // marks.
    if (static_cast<unsigned char>(letter) < 0x20 || letter == 0x7F) letter = '?';
  }
  if (kept < text.size()) excerpt += fmt::format("... ({} more bytes)", text.size() - kept);
  return excerpt;
}

}  // namespace Engine

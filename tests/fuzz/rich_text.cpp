/*
 * Parses arbitrary text with tags on, aborting on a non-finite size, then checks that escaped text
 * parses to the literal characters.
 */
#include "engine/text/rich_text.h"

#include <cstdlib>

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::string_view text(data, size);
  std::vector<StyledCharacter> tagged, literal, escaped;
  RichText::Parse(text, {.size = 30}, true, tagged);
  if (!std::ranges::all_of(tagged, [](const auto& one) { return std::isfinite(one.style.size); }))
    std::abort();

  // Escaped text shows exactly as it was typed.
  RichText::Parse(text, {}, false, literal);
  RichText::Parse(RichText::Escape(text), {}, true, escaped);
  // Only the codes are compared, not the styles; differing lengths also abort.
  if (!std::ranges::equal(literal, escaped, {}, &StyledCharacter::code, &StyledCharacter::code)) std::abort();
  return 0;
}

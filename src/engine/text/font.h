#pragma once

#include <cstdint>

#include "engine/render/texture.h"

namespace Engine {

struct Glyph {
  uint16_t face = 0;
  uint16_t index = 0;  // 0 is the box that stands for a character no face has
  float advance = 0;   // ems
};

// The one typeface of all games: Comfortaa bold, and Noto for the characters it lacks. Needs no display.
namespace Font {

Glyph Find(char32_t character);

// What to add to the first glyph's advance, in ems.
float Kerning(Glyph first, Glyph second);

struct Picture {
  TextureRegion region;  // white
  Area area;             // pixels from the pen on the baseline; no width for a blank
};

// The glyph at `size` pixels to the em, grown by `outline` pixels all round. Valid for this frame.
const Picture& PictureOf(Glyph glyph, int size, bool bold, float outline);

}  // namespace Font
}  // namespace Engine

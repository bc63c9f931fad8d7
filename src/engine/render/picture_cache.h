#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

// Rasterised pictures kept between runs, in $XDG_CACHE_HOME/qavo/pictures (else ~/.cache/qavo/pictures), so
// that a second launch reads its pictures in place of drawing them. An entry is found by what was drawn (the
// picture's text, which holds its size) and checked against it and its own checksum: a damaged or foreign
// entry is ignored, and written again. The folder may be deleted at any time.
namespace Engine::PictureCache {

// The pixels drawn from `source` before, if they are there and sound: of that size, or of the size they were
// kept at.
std::optional<Bitmap> Find(std::string_view source, int width, int height);
std::optional<Bitmap> Find(std::string_view source);
void Keep(std::string_view source, const Bitmap& bitmap);

// Where entries go; empty turns the cache off. Tests point it at a folder of their own.
void SetFolder(std::string folder);
const std::string& Folder();

}  // namespace Engine::PictureCache

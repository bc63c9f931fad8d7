#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/file_descriptor.h"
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

// Find in two halves, so that the reading may go to another thread: an entry whose head is sound, and the
// pixels that it holds, if they are sound too.
struct Entry {
  FileDescriptor file;
  int width = 0, height = 0;
  uint64_t checksum = 0;
};
std::optional<Entry> Open(std::string_view source);
std::optional<Bitmap> Read(const Entry& entry);
void Keep(std::string_view source, const Bitmap& bitmap);

// Where entries go; empty turns the cache off. Tests point it at a folder of their own.
void SetFolder(std::string folder);
const std::string& Folder();

}  // namespace Engine::PictureCache

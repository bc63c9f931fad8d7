/*
 * Turns characters into glyphs, gives the kerning between two glyphs and draws glyphs into the
 * atlas as white pictures. A character is looked up in a list of faces, and the resulting glyph
 * carries its face's number, which the later calls use to reach the same font file. Glyphs and
 * kernings are measured in ems, so they are kept once for all sizes; pictures are kept per size,
 * weight and outline until the atlas generation changes. One Typeface, made on first use, holds
 * the open faces and these caches.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/text/kerning_table.h"

namespace Engine::Font {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";
// The order is the order of preference, and a position here is what Glyph::face stores.
constexpr std::array kFaceFiles{"comfortaa/Comfortaa-Bold.ttf", "noto/NotoSans-Bold.ttf",
                                "noto/NotoSansSymbols-Bold.ttf", "noto/NotoSansSymbols2-Regular.ttf",
                                "noto/NotoSansMath-Regular.ttf"};

// Ems added to the width of every stroke: the typeface is too slight for a game as it comes.
constexpr float kWeight = 0.018f;
constexpr float kBoldWeight = 0.05f;
constexpr float kOutlineSteps = 4;  // per pixel

struct Face {
  FT_Face face = nullptr;  // none when the file is missing
  KerningTable kerning;
};

class Typeface {
 public:
  Typeface() { FT_Init_FreeType(&library); }
  // This also frees the faces opened from the library, so they are not closed one by one.
  ~Typeface() { FT_Done_FreeType(library); }

  const Face& FaceAt(size_t index) {
    // A file that fails to open is stored as an empty Face, so it is tried and logged once.
    if (!faces[index]) faces[index] = Open(std::string(kFontFolder) + kFaceFiles[index]);
    return *faces[index];
  }

  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<uint64_t, float> kernings;
  std::unordered_map<uint64_t, Picture> pictures;
  unsigned atlasGeneration = 0;

 private:
  Face Open(const std::string& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
      Log::Fault("The font {} cannot be read", file);
      return {};
    }
    FT_ULong length = 0;
    // With no buffer, the first call just reports the table's length and the second one fills the
    // vector. A face without this table leaves the length at 0, and its kerning is then 0 for
    // every pair.
    FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length);
    std::vector<uint8_t> table(length);
    FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length);
    return {face, KerningTable(std::move(table))};
  }

  FT_Library library = nullptr;
  std::array<std::optional<Face>, kFaceFiles.size()> faces;
};

Typeface& TheTypeface() {
  static Typeface typeface;
  return typeface;
}

Glyph GlyphAt(uint16_t faceIndex, FT_UInt index) {
  const FT_Face face = TheTypeface().FaceAt(faceIndex).face;
  if (!face || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return {};
  // Unscaled loading leaves the advance in font units: 600 in a face of 1000 units to the em gives
  // 0.6.
  const float advance = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
  return {faceIndex, static_cast<uint16_t>(index), advance};
}

Glyph Search(char32_t character) {
  for (uint16_t i = 0; i < kFaceFiles.size(); ++i) {
    const FT_Face face = TheTypeface().FaceAt(i).face;
    // FreeType answers 0 for a character the face lacks, so both that and an unopened face lead on
    // to the next one.
    if (const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0) return GlyphAt(i, index);
  }
  return GlyphAt(0, 0);
}

// Stamps a soft disc on every inked pixel. Unlike a stroked contour, this leaves no holes in dots and loops.
Bitmap Grown(const FT_Bitmap& ink, float radius, int margin) {
  const int width = static_cast<int>(ink.width), height = static_cast<int>(ink.rows);
  const auto inkAt = [&](int x, int y) {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : ink.buffer[y * ink.pitch + x];
  };
  // The disc, by offset from its centre, before the ink under that is added.
  const int most = margin - 1, side = 2 * most + 1;
  std::vector<float> disc(static_cast<size_t>(side) * side);
  for (int dy = -most; dy <= most; ++dy) {
    for (int dx = -most; dx <= most; ++dx) {
      const float beyond = radius - std::sqrt(static_cast<float>(dx * dx + dy * dy));
      // Negative values are kept for the soft rim. With radius 1.5, two pixels from the centre
      // give -0.5 * 255 = -127.5; full ink of 255 added to that leaves 127, about half covered.
      disc[(dy + most) * side + dx + most] = beyond * 255;
    }
  }
  Bitmap grown(width + 2 * margin, height + 2 * margin);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int here = inkAt(x, y);
      if (here == 0) continue;
      const bool inner =
          std::min({inkAt(x - 1, y), inkAt(x + 1, y), inkAt(x, y - 1), inkAt(x, y + 1)}) == 255;
      // A pixel between four full neighbours stamps itself alone, as discs from nearer the edge
      // reach everything its own would.
      const int reach = inner ? 0 : most;
      for (int dy = -reach; dy <= reach; ++dy) {
        const float* stamp = &disc[(dy + most) * side + most];
        Pixel* row = &grown.At(x + margin, y + margin + dy);
        for (int dx = -reach; dx <= reach; ++dx) {
          const auto value = static_cast<uint8_t>(std::clamp(stamp[dx] + here, 0.f, 255.f));
          Pixel& pixel = row[dx];
          // The strongest stamp wins instead of adding up, so overlapping discs do not thicken the
          // rim and their order does not matter. Equal channels make white already multiplied by
          // its alpha.
          if (value > pixel.a) pixel = {value, value, value, value};
        }
      }
    }
  }
  return grown;
}

Picture Rasterise(Glyph glyph, int size, bool bold, float outline) {
  const FT_Face face = TheTypeface().FaceAt(glyph.face).face;
  if (!face || FT_Set_Pixel_Sizes(face, 0, size) != 0) return {};
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  const FT_GlyphSlot slot = face->glyph;
  // Outlines are measured in 64ths of a pixel: at size 40 the normal weight is 0.018 * 40 * 64,
  // rounded to 46, or about 0.7 pixels.
  const FT_Pos weight = std::lround((bold ? kBoldWeight : kWeight) * size * 64);
  FT_Outline_Embolden(&slot->outline, weight);
  // Emboldening grows the outline to the right and upwards; moving it back by half keeps the glyph
  // centred on its old place.
  FT_Outline_Translate(&slot->outline, -weight / 2, -weight / 2);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return {};

  const int margin = static_cast<int>(std::ceil(outline)) + 1;
  const Bitmap bitmap = Grown(slot->bitmap, outline, margin);
  // The lower left corner, with y upwards from the baseline. Ink 20 rows high whose top is at 18,
  // with a margin of 3, makes a bitmap 26 high and a corner at 18 + 3 - 26 = -5.
  const Vec2 corner(slot->bitmap_left - margin, slot->bitmap_top + margin - bitmap.Height());
  const Vec2 extent(bitmap.Width(), bitmap.Height());
  return {Atlas::Add(bitmap), {corner.x, corner.y, extent.x, extent.y}};
}

template <class Map, class Make>
const auto& Cached(Map& map, typename Map::key_type key, Make make) {
  const auto found = map.find(key);
  // An unordered_map does not move its elements when it grows, so the reference holds until the
  // map is cleared.
  return (found != map.end() ? found : map.emplace(key, make()).first)->second;
}

uint64_t KeyOf(Glyph glyph) { return uint64_t{glyph.face} << 16 | glyph.index; }

}  // namespace

Glyph Find(char32_t character) {
  return Cached(TheTypeface().glyphs, character, [&] { return Search(character); });
}

float Kerning(Glyph first, Glyph second) {
  if (first.face != second.face) return 0;
  return Cached(TheTypeface().kernings, KeyOf(first) << 16 | second.index, [&] {
    const auto& [face, kerning] = TheTypeface().FaceAt(first.face);
    // A pair without kerning is cached as 0 too, so its tables are searched once.
    return face ? static_cast<float>(kerning.Between(first.index, second.index)) / face->units_per_EM : 0;
  });
}

const Picture& PictureOf(Glyph glyph, int size, bool bold, float outline) {
  Typeface& typeface = TheTypeface();
  // The kept regions were handed out by an earlier generation of the atlas, so they are dropped
  // together before the lookup.
  if (typeface.atlasGeneration != Atlas::Generation()) typeface.pictures.clear();
  typeface.atlasGeneration = Atlas::Generation();

  // Outlines are rounded to quarter pixels to limit the number of pictures: 1.3 becomes 5 steps,
  // and is drawn as 1.25 so that picture and key agree.
  const auto steps = static_cast<uint16_t>(std::lround(outline * kOutlineSteps));
  // From the lowest bit: bold in 1 bit, then steps, size and glyph index in 16 each, with the face
  // on top. A size must fit 16 bits to have a key of its own.
  const uint64_t key = ((KeyOf(glyph) << 16 | static_cast<uint16_t>(size)) << 16 | steps) << 1 | bold;
  return Cached(typeface.pictures, key, [&] { return Rasterise(glyph, size, bold, steps / kOutlineSteps); });
}

}  // namespace Engine::Font

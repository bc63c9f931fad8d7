/*
 * Breaks styled text into lines, finds a scale at which they suit a box, and places and draws the
 * glyphs. SetText comes first and prepares one letter with its advance for each character; the two
 * lists share their indices throughout. Measuring needs no more than that, but Arrange must run
 * before drawing, as it sets the scale, the lines and the pens. Advances stay at full size, and
 * trying a scale means dividing the box by it, so the letters need no change between tries.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/quad_batch.h"

namespace Engine {
namespace {

// In ems. The baseline is where a line of mixed case looks centred.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.95f;
constexpr float kBlankInLine = 0.15f;  // of a line's height, which may stick out of the box unseen
constexpr float kBoldTracking = 0.035f;
constexpr float kItalicSlant = 0.2f;

// Slack for rounding in summed advances and divided widths, so that text set in exactly its
// measured width does not wrap.
constexpr float kTolerance = 0.01f;
// Each try is 4% smaller than the last: 1, 0.96, 0.9216 and so on.
constexpr float kShrinkStep = 0.96f;
// Larger letters are stretched from a picture of this size.
constexpr int kLargestRaster = 320;  // pixels to the em

// Takes in line breaks and other control characters, but not the no-break space, which therefore
// holds words together.
bool IsBlank(char32_t code) { return code <= ' '; }
bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }

}  // namespace

void TextLayout::SetText(std::string_view text, const TextFormat& newFormat) {
  format = newFormat;
  RichText::Parse(text, {format.size, std::nullopt, format.bold, format.italic}, format.rich, characters);
  letters.clear();
  lines.clear();
  smallest = 0;
  for (const auto& [code, style] : characters) {
    if (!IsBlank(code) && (smallest == 0 || style.size < smallest)) smallest = style.size;
  }
  for (const auto& [code, style] : characters) {
    // Line breaks and tabs get the glyph and advance of a space, which keeps one letter for each
    // character.
    const Glyph glyph = Font::Find(IsBlank(code) ? U' ' : code);
    // Kerning would tuck the point of "9.9" under a digit, where the outline hides it.
    if (!letters.empty() && !IsDigit(code) && !IsDigit(characters[letters.size() - 1].code)) {
      // Kerning belongs to the advance of the letter before, so it must be added before the new
      // one is pushed.
      letters.back().advance += Font::Kerning(letters.back().glyph, glyph) * style.size;
    }
    letters.push_back({glyph, (glyph.advance + (style.bold ? kBoldTracking : 0)) * style.size});
  }
}

// A line owns the blanks and the line break that end it, but they add nothing to its width.
TextLayout::Line TextLayout::LineFrom(size_t begin, float width) const {
  Line line{begin, begin};
  Line atLastBreak = line;
  float pen = 0;
  for (size_t i = begin; i < characters.size(); ++i) {
    const auto& [code, style] = characters[i];
    pen += letters[i].advance;
    // With advances of 10 and a width of 35, "ab cd" overruns at "c", so the line goes back to the
    // space: it owns three characters and is 20 wide. Without an earlier break it is cut right
    // here. The first character is taken however narrow the width, or BreakLines would never move
    // on.
    if (!IsBlank(code) && pen > width + kTolerance && i > begin) {
      line.splitsWord = true;
      return atLastBreak.width > 0 ? atLastBreak : line;
    }
    line.end = i + 1;
    line.size = std::max(line.size, style.size);
    if (code == '\n') break;
    if (!IsBlank(code)) line.width = pen;
    // A line may break after the hyphen of "well-known", but not between the minus and the digit
    // of " -5".
    const bool hyphen = code == '-' && i > begin && !IsBlank(characters[i - 1].code);
    if (IsBlank(code) || hyphen) atLastBreak = line;
  }
  return line;
}

TextLayout::Block TextLayout::BreakLines(float width, std::vector<Line>* result) const {
  Block block;
  // A line break at the very end opens no further line, while an empty line between two breaks
  // keeps the height of its break character.
  for (size_t begin = 0; begin < characters.size();) {
    const Line line = LineFrom(begin, format.wrap ? width : kUnbounded);
    block.size.x = std::max(block.size.x, line.width);
    // Line spacing leaves the first line alone: two lines of 40 at a spacing of 1.5 take 48 + 72 =
    // 120.
    block.size.y += line.size * kLineHeight * (begin == 0 ? 1 : format.lineSpacing);
    block.splitsWord |= line.splitsWord;
    ++block.lines;
    if (result) result->push_back(line);
    begin = line.end;
  }
  return block;
}

Vec2 TextLayout::Measure(float width) const { return BreakLines(width, nullptr).size; }

Vec2 TextLayout::MeasureGrown(float width) const {
  const float growth = smallest > 0 ? std::max(format.leastSize / smallest, 1.f) : 1;
  // If the text must double, it is wrapped to half the width and the result doubled, which gives
  // the lines it will have once grown.
  return Measure(width / growth) * growth;
}

bool TextLayout::Fits(Vec2 box, float atScale, int mostLines) const {
  const Vec2 room = box / atScale;
  const Block block = BreakLines(room.x, nullptr);
  // While the text may shrink, a word cut in two counts as not fitting, so shrinking is tried
  // first.
  const bool shunsSplit = format.shrink && block.splitsWord;
  return !shunsSplit && (mostLines == 0 || block.lines <= mostLines) && block.size.x <= room.x + kTolerance &&
         block.size.y <= room.y + kBlankInLine * format.size / std::max(atScale, 1.f);
}

void TextLayout::Arrange(const Area& box, Vec2 align) {
  const Vec2 room(box.w, box.h);
  const float least = !format.shrink       ? 1
                      : format.minSize > 0 ? std::min(format.minSize / format.size, 1.f)
                                           : 0.5f;
  // Below the floor the text grows, as far as the box holds it on as many lines: the layout around it stays
  // as it was. A box tall enough for the whole growth on more lines, as a row or column gives a text that
  // asked it for that room, takes those lines.
  scale = smallest > 0 ? std::max(format.leastSize / smallest, 1.f) : 1;
  if (scale > 1 && !Fits(room, scale)) {
    // The line count at full size is the limit for partial growth.
    const int lines = BreakLines(room.x, nullptr).lines;
    while (scale > 1 && !Fits(room, scale, lines)) scale = std::max(scale * kShrinkStep, 1.f);
  }
  while (scale > least && !Fits(room, scale)) scale = std::max(scale * kShrinkStep, least);

  lines.clear();
  const Vec2 size = BreakLines(room.x / scale, &lines).size * scale;
  // At the least scale the text is placed even if it does not fit, and this is where that shows.
  overflows =
      !lines.empty() && (size.x > room.x + 0.5f || size.y > room.y + kBlankInLine * format.size + 0.5f);

  // Starts at the top edge of the text and steps down, y pointing up. A 48-high line of size 40,
  // centred in a box 100 high, has its bottom at 26 and its baseline at 36.
  float bottom = box.y + (room.y - size.y) * align.y + size.y;
  // Stands for the end of an empty text, which has no line to set it.
  endX = box.x + room.x * align.x;
  for (const Line& line : lines) {
    const float em = line.size * scale;
    bottom -= em * kLineHeight * (line.begin == 0 ? 1 : format.lineSpacing);
    Vec2 pen(box.x + (room.x - line.width * scale) * align.x, bottom + em * (kLineHeight - kBaseline));
    for (size_t i = line.begin; i < line.end; ++i) {
      letters[i].pen = pen;
      pen.x += letters[i].advance * scale;
    }
    endX = pen.x;
  }
}

// Goes by the lines, so it is 0 between SetText and the next Arrange.
float TextLayout::SmallestEm() const {
  float least = 0;
  for (const Line& line : lines) {
    for (size_t i = line.begin; i < line.end; ++i) {
      const auto& [code, style] = characters[i];
      if (!IsBlank(code) && (least == 0 || style.size < least)) least = style.size;
    }
  }
  return least * scale;
}

float TextLayout::EdgeBefore(size_t character) const {
  return character < letters.size() ? letters[character].pen.x : endX;
}

void TextLayout::Draw(QuadBatch& batch, const Mat4& transform, const TextPaint& paint, float pixelsPerUnit,
                      bool onPixelGrid) const {
  // Rounding suits only upright text: on a rotated or skewed line it would shift letters unevenly.
  const bool level = onPixelGrid && transform[0].y == 0 && transform[1].x == 0;
  const auto drawPass = [&](float outline, float drop, auto colorOf) {
    for (size_t i = 0; i < letters.size(); ++i) {
      const auto& [code, style] = characters[i];
      if (IsBlank(code)) continue;
      const float em = style.size * scale;
      const int raster =
          static_cast<int>(std::clamp<long>(std::lround(em * pixelsPerUnit), 1, kLargestRaster));
      // An em of 20 units at 2 pixels per unit gives a raster of 40 and 0.5 units per texel. At
      // the raster's limit this ratio grows instead.
      const float unitsPerTexel = em / static_cast<float>(raster);
      const float grown = std::min(outline * scale / unitsPerTexel, static_cast<float>(raster) / 2);
      const Font::Picture& picture = Font::PictureOf(letters[i].glyph, raster, style.bold, grown);
      if (picture.area.w == 0) continue;

      Mat4 place = transform;
      place[3] = transform * Vec4(letters[i].pen.x, letters[i].pen.y - drop * scale, 0, 1);
      if (level) place[3].y = std::round(place[3].y);
      place[0] *= unitsPerTexel;
      // Uses the first axis after its scaling, so the slant is a fifth of the height at any
      // raster.
      place[1] = place[1] * unitsPerTexel + place[0] * (style.italic ? kItalicSlant : 0);
      Color color = colorOf(style);
      color.a *= paint.opacity;
      batch.Add(picture.region, place, picture.area, Premultiply(color));
    }
  };

  // Outlines overlap each other and the letters, so they fade faster to look as faint as the rest.
  const auto outlineColor = [&](const CharacterStyle& style) {
    Color color = paint.outlineColor;
    const float alpha = paint.color.a * (style.color ? style.color->a : 1);
    // Opacity is applied here and again in drawPass, so it counts squared, like alpha: 0.5 leaves
    // a quarter.
    color.a *= alpha * alpha * paint.opacity;
    return color;
  };
  // Each pass covers the whole text before the next begins, so no outline lies over a neighbouring
  // letter.
  if (paint.shadow != 0) drawPass(paint.outline, paint.shadow, outlineColor);
  if (paint.outline > 0) drawPass(paint.outline, 0, outlineColor);
  drawPass(0, 0, [&](const CharacterStyle& style) {
    Color color = style.color.value_or(paint.color);
    // A colour from a tag replaces the paint's colour but still fades with its alpha.
    if (style.color) color.a *= paint.color.a;
    return color;
  });
}

}  // namespace Engine

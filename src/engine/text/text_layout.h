#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace Engine {

class QuadBatch;

// How a text is set. Lengths are in the units of whatever holds it.
struct TextFormat {
  float size = 40;        // of the em
  float minSize = 0;      // shrinking stops here; 0 is half of `size`
  float leastSize = 0;    // a text whose smallest letter is smaller grows, as far as the box holds it
  float lineSpacing = 1;  // times the usual 1.2 ems
  bool wrap = true;
  bool shrink = true;  // to fit the box
  bool rich = true;    // read tags; see RichText
  bool bold = false;
  bool italic = false;

  bool operator==(const TextFormat&) const = default;
};

// How it is painted. Outline and shadow shrink with the text.
struct TextPaint {
  Color color;
  Color outlineColor;
  float outline = 0;  // width
  float shadow = 0;   // how far below the text a copy of its outline falls
  float opacity = 1;
};

// Turns a text into lines of placed glyphs. It keeps its buffers, so a changing counter allocates nothing.
class TextLayout {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  void SetText(std::string_view text, const TextFormat& newFormat);

  // The room it takes at full size, wrapped to `width`.
  Vec2 Measure(float width = kUnbounded) const;
  // The same grown to its floor: the room it asks of a layout group.
  Vec2 MeasureGrown(float width = kUnbounded) const;

  // Wraps, shrinks and places the text. `align` is (0, 0) for the box's bottom left, (1, 1) for its top
  // right.
  void Arrange(const Area& box, Vec2 align);

  // These tell of the latest Arrange.
  float Scale() const { return scale; }
  bool Overflows() const { return overflows; }
  int LineCount() const { return static_cast<int>(lines.size()); }
  float EdgeBefore(size_t character) const;  // x; the end of the text for an index beyond it
  // The em of its smallest letter as placed, with tags and shrinking; 0 when it shows no letter.
  float SmallestEm() const;

  // One unit covers `pixelsPerUnit` screen pixels: glyphs are rasterised for that. `onPixelGrid` says that
  // the transform gives screen pixels, so that lines can sit on whole ones.
  void Draw(QuadBatch& batch, const Mat4& transform, const TextPaint& paint, float pixelsPerUnit,
            bool onPixelGrid) const;

 private:
  struct Letter {
    Glyph glyph;
    float advance;  // kerned, at full size
    Vec2 pen{0};
  };
  struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
    float size = 0;  // of its largest character
    bool splitsWord = false;
  };
  struct Block {
    Vec2 size{0};
    int lines = 0;
    bool splitsWord = false;
  };

  Line LineFrom(size_t begin, float width) const;
  Block BreakLines(float width, std::vector<Line>* result) const;
  // With `mostLines`, only on that many lines or fewer.
  bool Fits(Vec2 box, float atScale, int mostLines = 0) const;

  TextFormat format;
  std::vector<StyledCharacter> characters;
  std::vector<Letter> letters;  // one for each character
  std::vector<Line> lines;
  float endX = 0;
  float smallest = 0;  // the em of the smallest letter at full size
  float scale = 1;
  bool overflows = false;
};

}  // namespace Engine

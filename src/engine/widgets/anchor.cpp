/*
 * Translates the short forms that content uses for placement: a named anchor into fractions of a
 * rectangle, and a list of one, two or four numbers into the room at its edges.
 */
#include "engine/widgets/anchor.h"

#include "engine/content/fields.h"

namespace Engine {

// Equal corners make a point, and differing ones an edge, a middle line or the whole. Center
// shares the final return with values outside the enum.
AnchorSpan SpanOf(Anchor anchor) {
  const auto point = [](float x, float y) { return AnchorSpan{{x, y}, {x, y}}; };
  switch (anchor) {
    case Anchor::Center: break;
    case Anchor::Top: return point(0.5f, 1);
    case Anchor::Bottom: return point(0.5f, 0);
    case Anchor::Left: return point(0, 0.5f);
    case Anchor::Right: return point(1, 0.5f);
    case Anchor::TopLeft: return point(0, 1);
    case Anchor::TopRight: return point(1, 1);
    case Anchor::BottomLeft: return point(0, 0);
    case Anchor::BottomRight: return point(1, 0);
    case Anchor::Stretch: return {{0, 0}, {1, 1}};
    case Anchor::StretchTop: return {{0, 1}, {1, 1}};
    case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
    case Anchor::StretchRight: return {{1, 0}, {1, 1}};
    case Anchor::StretchX: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::StretchY: return {{0.5f, 0}, {0.5f, 1}};
  }
  return point(0.5f, 0.5f);
}

void Insets::ReadContent(const Json& json, Reader& reader) {
  std::vector<float> numbers;
  Codec<std::vector<float>>::Read(numbers, json, reader);
  const size_t count = numbers.size();
  // The remainders repeat a short list: [10, 20] gives left 10, top 20, right 10 and bottom 20.
  // Any other count is reported and leaves the insets as they were.
  if (count != 1 && count != 2 && count != 4) return reader.Expected("one, two or four numbers", json);
  *this = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

}  // namespace Engine

#pragma once

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace Engine {

class Json;
class Reader;

// A place in a rectangle. Content writes these as "top", "bottom-left", "stretch-top" and so on.
// StretchTop runs along the top edge; StretchX runs across the middle.
NAMED_ENUM(Anchor, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Stretch,
           StretchTop, StretchBottom, StretchLeft, StretchRight, StretchX, StretchY);

// Fractions of a rectangle from its bottom left.
struct AnchorSpan {
  Vec2 min, max;

  Vec2 Middle() const { return (min + max) / 2.f; }
};

AnchorSpan SpanOf(Anchor anchor);

// Room kept at each edge. Content writes one number, [x, y], or [left, top, right, bottom].
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  void ReadContent(const Json& json, Reader& reader);

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }
  bool operator==(const Insets&) const = default;
};

}  // namespace Engine

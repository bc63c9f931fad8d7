/*
 * Works out the frame from the window's size and the allowed shapes, anew at each call, so nothing
 * has to be updated when the window resizes. Width, Height, Size and the safe area all derive from
 * it.
 */
#include "engine/platform/screen.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float narrowestShape = 0;
float widestShape = INFINITY;
Vec4 safeInsets{0};  // left, bottom, right, top, in window pixels

}  // namespace

// With a widest shape of 1.5, a 2000x1000 window gives a 1500x1000 frame at x 250. The default
// range of 0 to infinity meets neither condition, so nothing divides by zero.
Area Screen::FrameIn(Vec2 window, float narrowest, float widest) {
  Vec2 size = window;
  // Half a pixel of leeway keeps a window of exactly the edge shape whole.
  if (window.x > widest * window.y + 0.5f) size.x = std::max(std::round(widest * window.y), 1.f);
  if (window.x < narrowest * window.y - 0.5f) size.y = std::max(std::round(window.x / narrowest), 1.f);
  const Vec2 corner = glm::floor((window - size) / 2.f);
  return {corner.x, corner.y, size.x, size.y};
}

void Screen::SetAspectRange(float narrowest, float widest) {
  narrowestShape = std::max(narrowest, 0.f);
  widestShape = std::max(widest, narrowestShape);
}

Area Screen::Frame() { return FrameIn(WindowSize(), narrowestShape, widestShape); }

int Screen::Width() { return static_cast<int>(Frame().w); }

int Screen::Height() { return static_cast<int>(Frame().h); }

Vec2 Screen::Size() { return Frame().Size(); }

Area Screen::SafeArea() {
  const Area frame = Frame();
  const Vec2 window = WindowSize();
  const Area safe =
      Area::Between(Vec2(safeInsets.x, safeInsets.y), window - Vec2(safeInsets.z, safeInsets.w));
  // Insets count from the window's edges, so a bar wider than an inset absorbs it.
  const Area inFrame = safe.Intersection(frame);
  return {inFrame.x - frame.x, inFrame.y - frame.y, std::max(inFrame.w, 0.f), std::max(inFrame.h, 0.f)};
}

void Screen::SetSafeInsets(float left, float bottom, float right, float top) {
  safeInsets = {left, bottom, right, top};
}

}  // namespace Engine

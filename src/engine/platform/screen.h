#pragma once

#include <vector>

#include "engine/base/math.h"

namespace Engine {

struct Resolution {
  int width = 0;
  int height = 0;

  bool operator==(const Resolution&) const = default;
};

// The surface the game is drawn on, in real pixels from the bottom left. It answers with or without a window.
namespace Screen {

int Width();   // at least 1
int Height();  // at least 1
Vec2 Size();
inline bool IsLandscape() { return Width() > Height(); }

// The part that no notch or rounded corner covers.
Area SafeArea();

// What the display offers, smallest first, without repeats. Never empty.
std::vector<Resolution> Resolutions();

// Full screen covers the whole desktop. An offscreen surface takes the desktop's size instead.
bool IsFullscreen();
// Leaving full screen gives the window back the size and place it had before, or, when it started full
// screen, a size that fits the desktop, in its middle.
void SetFullscreen(bool fullscreen);

// Asks the window for a new size, no larger than the desktop, leaving full screen; or sets the size
// outright when there is no window.
void SetResolution(Resolution resolution);

// Keeps this many pixels at each edge out of the safe area.
void SetSafeInsets(float left, float bottom, float right, float top);

}  // namespace Screen
}  // namespace Engine

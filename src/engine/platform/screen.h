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

bool IsFullscreen();

// Asks the window for a new size, or sets the size outright when there is no window.
void SetResolution(Resolution resolution, bool fullscreen = false);

// Keeps this many pixels at each edge out of the safe area.
void SetSafeInsets(float left, float bottom, float right, float top);

}  // namespace Screen
}  // namespace Engine

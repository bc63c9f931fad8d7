#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace Engine {

struct Resolution {
  int width = 0;
  int height = 0;

  bool operator==(const Resolution&) const = default;
};

// The surface the game is drawn on, in real pixels from the bottom left. It answers with or without a window.
// It is the window's whole drawable, unless the window's shape lies beyond those that the game's layouts
// hold (SetAspectRange): then it is the largest centred box of the nearest shape that holds, its frame, and
// the rest of the window is letter- or pillar-box. Drawing, pointer positions and layout all happen in the
// frame; only the window's own size, its resolutions and shots concern the whole.
namespace Screen {

int Width();   // at least 1
int Height();  // at least 1
Vec2 Size();
inline bool IsLandscape() { return Width() > Height(); }

// The part that no notch or rounded corner covers.
Area SafeArea();

// The shapes, width over height, from narrowest to widest, that the game is laid out for. By default any.
void SetAspectRange(float narrowest, float widest);

// The window's drawable, in real pixels.
Vec2 WindowSize();

// Where the screen lies in the window, in window pixels from the bottom left.
Area Frame();

// The frame of a window of that size for shapes from narrowest to widest: whole pixels, centred.
Area FrameIn(Vec2 window, float narrowest, float widest);

// What the display offers, smallest first, without repeats. Never empty.
std::vector<Resolution> Resolutions();

// Full screen covers the whole desktop. An offscreen surface takes the desktop's size instead.
bool IsFullscreen();
// Leaving full screen gives the window back the size and place it had before, or, when it started full
// screen, a size that fits the desktop, in its middle.
void SetFullscreen(bool fullscreen);
// Fires with the new state when the window went in or out of full screen other than through SetFullscreen:
// the player asked the window manager.
Signal<bool>& FullscreenChangedElsewhere();

// Asks the window for a new size, no larger than the desktop, leaving full screen; or sets the size
// outright when there is no window.
void SetResolution(Resolution resolution);

// Keeps this many pixels at each edge out of the safe area.
void SetSafeInsets(float left, float bottom, float right, float top);

}  // namespace Screen
}  // namespace Engine

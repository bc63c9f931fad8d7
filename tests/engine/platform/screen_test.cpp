/*
 * Runs a table of window sizes through Screen::FrameIn, with the narrowest and widest shape
 * allowed as width over height, and compares the box it returns exactly.
 */
#include <gtest/gtest.h>

#include "engine/platform/screen.h"

namespace Engine {
namespace {

TEST(Screen, AWindowBeyondTheGamesShapesFramesTheLargestCentredBoxThatHolds) {
  constexpr float kLandscape[] = {4.f / 3, 21.f / 9}, kPortrait[] = {9.f / 21, 3.f / 4};
  struct Case {
    const float* shapes;
    Vec2 window;
    Area frame;
  };
  // A 600x1000 window is narrower than 4:3, so the box is 600 / (4/3) = 450 high with (1000 - 450)
  // / 2 = 275 above it. Fractions are dropped: 1400x700 leaves (1400 - 525) / 2 = 437.5, and the
  // box starts at 437.
  const Case cases[] = {
      {kLandscape, {1920, 1080}, {0, 0, 1920, 1080}},  // within: the whole window
      {kLandscape, {960, 720}, {0, 0, 960, 720}},      // at either edge too
      {kLandscape, {1260, 540}, {0, 0, 1260, 540}},
      {kLandscape, {600, 1000}, {0, 275, 600, 450}},  // too tall: letter-box
      {kLandscape, {480, 480}, {0, 60, 480, 360}},
      {kLandscape, {3000, 900}, {450, 0, 2100, 900}},  // too wide: pillar-box
      {kPortrait, {1080, 1920}, {0, 0, 1080, 1920}},
      {kPortrait, {720, 960}, {0, 0, 720, 960}},
      {kPortrait, {420, 980}, {0, 0, 420, 980}},
      {kPortrait, {1400, 700}, {437, 0, 525, 700}},
      {kPortrait, {480, 480}, {60, 0, 360, 480}},
      {kPortrait, {400, 1400}, {0, 233, 400, 933}},
      {kPortrait, {1, 1}, {0, 0, 1, 1}},  // never empty
  };
  for (const Case& test : cases) {
    const Area frame = Screen::FrameIn(test.window, test.shapes[0], test.shapes[1]);
    EXPECT_EQ(frame, test.frame) << test.window.x << "x" << test.window.y;
  }
}

}  // namespace
}  // namespace Engine

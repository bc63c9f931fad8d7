#pragma once

#include <optional>

#include "engine/platform/frame_loop.h"
#include "engine/render/bitmap.h"
#include "engine/render/frame_renderer.h"

namespace Testing {

// What the player's main loop drew while it launched: its last frame then, and the pairings that the driver
// compiled for its frames.
struct Launched {
  std::optional<Engine::Bitmap> frame;
  int compiles = 0;
};

inline Launched RunLaunch() {
  Launched launched;
  const int before = Engine::FrameRenderer::Compiles();
  Engine::FrameLoop::Run([&](bool) {
    if (!Engine::FrameLoop::IsLaunching()) return true;
    launched.frame = Engine::FrameRenderer::Capture();
    launched.compiles = Engine::FrameRenderer::Compiles() - before;
    return false;
  });
  return launched;
}

}  // namespace Testing

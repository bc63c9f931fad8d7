// qavo-bench window: the floor of a game's memory and launch. It opens an empty window as qavo-drive does,
// draws once, says "drawn" and how much memory it holds, and waits for its input to close.

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <cstdio>

#include "bench.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"

namespace Engine::Bench {
namespace {

void EmptyWindow() {
  Display::Open({.title = "qavo-bench", .size = {540, 960}, .mode = DisplayMode::Offscreen, .vsync = false});
  glClearColor(0.2f, 0.3f, 0.4f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Display::Swap();
  fmt::print("drawn\nrss_mib {}\n", Device::ResidentBytes() >> 20);
  std::fflush(stdout);
  while (std::fgetc(stdin) != EOF) {
  }
}

const Command kWindow("window", EmptyWindow);

}  // namespace
}  // namespace Engine::Bench

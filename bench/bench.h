#pragma once

#include <functional>
#include <string_view>

namespace Engine::Bench {

// A constant of this type adds `qavo-bench NAME`.
struct Command {
  Command(std::string_view name, std::function<void()> run);
};

// The number that follows the command's name, if there is one.
int Argument(int fallback);

// 540 x 960 without vsync; offscreen when there is no display.
void OpenWindow();

// Runs `frame` and swaps: 30 times to warm up, then 200 times timed. Prints "ms_per_frame N".
void TimeFrames(const std::function<void()>& frame);

}  // namespace Engine::Bench

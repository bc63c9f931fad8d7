/*
 * Runs either one named command or the registered benchmarks, as the first argument decides.
 * Command objects put themselves in a map while globals are built, before main looks a name up
 * there. A command can call back into the helpers here for its number, its window and its frame
 * times, and the display is closed once it returns.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <map>

#include "bench.h"
#include "engine/install.h"
#include "engine/platform/display.h"

namespace Engine::Bench {
namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kTimedFrames = 200;

const char* argument = nullptr;

// Built on first use, because Command constants in other source files may be constructed before
// this file's globals. The keys are views, so a name must outlive the map, as a string literal
// does.
std::map<std::string_view, std::function<void()>>& Commands() {
  static std::map<std::string_view, std::function<void()>> commands;
  return commands;
}

int RunCommand(std::string_view name) {
  const auto command = Commands().find(name);
  if (command == Commands().end()) {
    fmt::print(stderr, "usage: qavo-bench [--benchmark_...]\n");
    for (const auto& [known, run] : Commands()) fmt::print(stderr, "       qavo-bench {}\n", known);
    return 2;
  }
  try {
    command->second();
  } catch (const DisplayError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  Display::Close();
  return 0;
}

}  // namespace

Command::Command(std::string_view name, std::function<void()> run) { Commands()[name] = std::move(run); }

// Text that is no number reads as 0, not as the fallback.
int Argument(int fallback) { return argument ? std::atoi(argument) : fallback; }

void OpenWindow() {
  const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  Display::Open({.title = "qavo-bench",
                 .size = {540, 960},
                 .mode = hasDisplay ? DisplayMode::Windowed : DisplayMode::Offscreen,
                 .vsync = false});
}

void TimeFrames(const std::function<void()>& frame) {
  // As the games' main loop: each frame is shown when the next one starts to draw.
  const auto run = [&](int count) {
    for (int i = 0; i < count; ++i) {
      frame();
      Display::HandOver();
    }
  };
  run(kWarmUpFrames);
  // Shows the last warm-up frame before the clock starts; the same call after the timed run brings
  // the last timed frame inside the measurement.
  Display::Present();
  const auto start = std::chrono::steady_clock::now();
  run(kTimedFrames);
  Display::Present();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  fmt::print("ms_per_frame {:.3f}\n", spent.count() / kTimedFrames);
}

}  // namespace Engine::Bench

int main(int argc, char** argv) {
  Engine::Install();
  if (argc > 2) Engine::Bench::argument = argv[2];
  // `crowd 3000` runs a command with 3000 as its argument; a first argument with a dash, or none
  // at all, goes on to the benchmark library.
  if (argc > 1 && argv[1][0] != '-') return Engine::Bench::RunCommand(argv[1]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

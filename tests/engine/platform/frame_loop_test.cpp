#include "engine/platform/frame_loop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/platform/application.h"

namespace Engine {
namespace {

using Timer = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Frame {
  bool drawn;
  Timer::time_point end;
};

std::vector<Frame> RunFrames(size_t count, std::chrono::microseconds each) {
  std::vector<Frame> frames;
  FrameLoop::Run([&](bool drawn) {
    frames.push_back({drawn, Timer::now()});
    std::this_thread::sleep_for(each);  // the frame's own work
    return frames.size() == count;
  });
  return frames;
}

TEST(FrameLoop, WhileSomethingLoadsFramesRunBackToBackAndOnlyThoseTheDisplayIsDueForAreDrawn) {
  const auto period = std::chrono::duration_cast<Timer::duration>(std::chrono::duration<double>(1.0 / 60));
  FrameLoop::SetLoading(true);
  const Timer::time_point start = Timer::now();
  const std::vector<Frame> loading = RunFrames(60, 1ms);
  FrameLoop::SetLoading(false);
  // 60 frames paced at 60 a second would take a second; these wait for nothing.
  EXPECT_LT(Timer::now() - start, 60 * period / 2);
  EXPECT_TRUE(loading.front().drawn);  // the loading screen itself
  std::optional<Timer::time_point> lastDrawn;
  int drawn = 0;
  for (const Frame& frame : loading) {
    if (!frame.drawn) continue;
    ++drawn;
    if (lastDrawn) EXPECT_GE(frame.end - *lastDrawn, period / 2);
    lastDrawn = frame.end;
  }
  EXPECT_LT(drawn, 40);

  // Otherwise every frame is drawn, at the target rate.
  const Timer::time_point paced = Timer::now();
  const std::vector<Frame> playing = RunFrames(6, 0us);
  EXPECT_TRUE(std::ranges::all_of(playing, &Frame::drawn));
  EXPECT_GE(Timer::now() - paced, 5 * period);
}

// What the first page does not show waits for the frames after it: the launch lasts through the loading
// frames and the first frame drawn with nothing loading, and only within the loop.
TEST(FrameLoop, ALaunchLastsUntilTwoFramesAreDrawnWithNothingLoading) {
  EXPECT_FALSE(FrameLoop::IsLaunching());
  std::vector<bool> launching;
  FrameLoop::SetLoading(true);
  FrameLoop::Run([&](bool) {
    launching.push_back(FrameLoop::IsLaunching());
    if (launching.size() == 3) FrameLoop::SetLoading(false);
    return launching.size() == 6;
  });
  EXPECT_EQ(launching, (std::vector<bool>{true, true, true, true, false, false}));
  EXPECT_FALSE(FrameLoop::IsLaunching());

  // A loop that is left while it launches leaves no launch behind.
  FrameLoop::SetLoading(true);
  FrameLoop::Run([](bool) { return true; });
  FrameLoop::SetLoading(false);
  EXPECT_FALSE(FrameLoop::IsLaunching());
}

// A signal that ends a session, the closing of the terminal that started the game among them, ends the loop
// as a quit does, so that the quit hooks save the player's progress.
TEST(FrameLoop, EndsAtEachSignalThatEndsASession) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    Application::QuitOnSignals();
    int frames = 0;
    FrameLoop::Run([&](bool) {
      if (++frames == 2) std::raise(signal);
      return frames == 10;
    });
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::CancelQuit();
  }
}

}  // namespace
}  // namespace Engine

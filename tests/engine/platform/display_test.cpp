#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <sched.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/time.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/platform/frame_loop.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

// The software renderer names its rasterising threads "llvmpipe-0", "llvmpipe-1" and so on.
int RasterisingThreads() {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    count += name.starts_with("llvmpipe-") && name.find_first_not_of("0123456789", 9) == std::string::npos;
  }
  return count;
}

// Opens an offscreen display and draws once, which every rasterising thread takes part in.
int ThreadsOfAnOpenedDisplay() {
  Display::Open({.size = {64, 64}, .mode = DisplayMode::Offscreen});
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  const int threads = RasterisingThreads();
  Display::Close();
  return threads;
}

TEST(Display, TheSoftwareRendererRasterisesOnTheThreadsChosenUnlessThePlayerChoseFirst) {
  const char* set = std::getenv("LP_NUM_THREADS");
  const std::optional<std::string> players = set ? std::optional<std::string>(set) : std::nullopt;
  unsetenv("LP_NUM_THREADS");

  Display::Open({.size = {64, 64}, .mode = DisplayMode::Offscreen});
  const bool software = Display::GraphicsDeviceName().find("llvmpipe") != std::string::npos;
  Display::Close();
  if (software) {
    EXPECT_EQ(ThreadsOfAnOpenedDisplay(), Display::SoftwareRendererThreads(Device::UsableProcessorCount()));
    EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr) << "a program started later would inherit it";

    // Pinned to two of its cores, as `taskset -c 0,1` would, the renderer gets two threads, not the
    // machine's.
    cpu_set_t all, two;
    CPU_ZERO(&all);
    CPU_ZERO(&two);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++core) {
      if (CPU_ISSET(core, &all)) CPU_SET(core, &two);
    }
    if (CPU_COUNT(&all) > 2 && Device::UsableProcessorCount() > 2) {
      ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
      EXPECT_EQ(Device::UsableProcessorCount(), 2);
      EXPECT_EQ(ThreadsOfAnOpenedDisplay(), 2);
      sched_setaffinity(0, sizeof all, &all);
    }

    setenv("LP_NUM_THREADS", "2", 1);
    EXPECT_EQ(ThreadsOfAnOpenedDisplay(), 2);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "2");
  }

  if (players) {
    setenv("LP_NUM_THREADS", players->c_str(), 1);
  } else {
    unsetenv("LP_NUM_THREADS");
  }
  if (!software) GTEST_SKIP() << "the driver is not the software renderer";
}

TEST(Device, AControlGroupsQuotaLimitsTheCoresRoundedUp) {
  struct Case {
    std::string_view quota, period;
    int cores;
  };
  for (const auto& [quota, period, cores] :
       {Case{"max", "100000\n", 0}, Case{"-1\n", "100000\n", 0}, Case{"400000", "100000\n", 4},
        Case{"150000\n", "100000\n", 2}, Case{"50000", "100000", 1}, Case{"", "", 0}, Case{"1000", "0", 0}}) {
    EXPECT_EQ(Device::CoresOfQuota(quota, period), cores) << quota << " / " << period;
  }
  EXPECT_GE(Device::UsableProcessorCount(), 1);
  EXPECT_LE(Device::UsableProcessorCount(), Device::ProcessorCount());
}

// Every 30th frame asks for the heap walk. A frame that draws starts it once it has handed its pixels to the
// display, and one that shows nothing leaves it to the start of the next frame.
TEST(Display, TheHeapIsWalkedOnceTheFrameIsHandedOverOrByTheNextFrame) {
  constexpr float kFrame = 1.f / 60;
  Display::Open({.size = {64, 64}, .mode = DisplayMode::Offscreen});
  int asked = 0;
  for (int frame = 0; frame < 2 * 30; ++frame) {
    Scene::Step(kFrame);
    if (!Device::WalkAsked()) continue;
    ++asked;
    const int64_t number = Time::Frame();
    EXPECT_EQ(number % 30, 0) << number;
    if (number / 30 % 2 == 0) {
      Display::Swap();
      EXPECT_FALSE(Device::WalkAsked()) << number;
    } else {
      Scene::Step(kFrame);
      EXPECT_FALSE(Device::WalkAsked()) << number;
      EXPECT_EQ(Time::Frame(), number + 1);
    }
  }
  EXPECT_EQ(asked, 2);  // one of each
  Display::Close();
}

// The software renderer finishes a frame on its own threads while the next frame's logic runs. A frame handed
// over is shown before the next one draws and when the loop stops, so none is lost, and the heap walk asked
// for meanwhile waits until it is shown.
TEST(Display, AFrameHandedOverIsShownBeforeTheNextDrawsOrTheLoopStops) {
  constexpr float kFrame = 1.f / 60;
  Display::Open({.size = {64, 64}, .mode = DisplayMode::Offscreen});
  const bool deferred = Display::DrawsInSoftware();
  const uint64_t shown = Display::FramesShown();
  FrameRenderer::Draw();
  Display::HandOver();
  EXPECT_EQ(Display::HandedOver(), deferred);
  EXPECT_EQ(Display::FramesShown(), shown + !deferred);
  FrameRenderer::Draw();  // shows the frame before as it starts to draw
  EXPECT_EQ(Display::FramesShown(), shown + 1);
  Display::HandOver();
  Display::Present();
  Display::Present();
  EXPECT_EQ(Display::FramesShown(), shown + 2);
  EXPECT_FALSE(Display::HandedOver());

  while (!Device::WalkAsked()) Scene::Step(kFrame);
  Display::HandOver();
  Scene::Step(kFrame);
  EXPECT_EQ(Device::WalkAsked(), deferred) << "walked during the logic of a frame after one not yet shown";
  Display::Present();
  EXPECT_FALSE(Device::WalkAsked());

  // A frame that the loop ends on is shown before the loop returns.
  const uint64_t start = Display::FramesShown();
  int frames = 0;
  FrameLoop::Run([&](bool drawn) {
    EXPECT_TRUE(drawn);
    return ++frames == 4;
  });
  EXPECT_EQ(Display::FramesShown() - start, 4u) << "the last frame before the loop stopped";
  Display::Close();
}

}  // namespace
}  // namespace Engine

// qavo-bench shooter-start: every frame of the first five seconds of a team battle, from the end of the wait
// for players, drawn as a player sees them; the match was loaded behind that wait. Frames are timed on the
// clock and on this thread's processor time, which a busy machine swings less; with LP_NUM_THREADS=0 the
// software renderer draws on this thread too.

#include <algorithm>
#include <chrono>
#include <ctime>

#include "bench.h"
#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/render/frame_renderer.h"
#include "games/shooter/register.h"
#include "games/shooter/ui/match/hud_panels.h"

namespace Qavo::Shooter {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kTimedFrames = 5 * kFramesPerSecond;
constexpr int kMostWaitingFrames = 60 * kFramesPerSecond;

struct Timed {
  double wall, busy;
};

double BusyMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Timed DrawnFrame() {
  const auto start = std::chrono::steady_clock::now();
  const double busy = BusyMilliseconds();
  Scene::Step(Drive::Driver::kFrame);
  FrameRenderer::Draw();
  Display::HandOver();  // as the game's main loop
  return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
          BusyMilliseconds() - busy};
}

void Report(std::string_view clock, std::vector<double> timed) {
  const auto slowest = std::ranges::max_element(timed);
  const auto slowestFrame = slowest - timed.begin();
  const double most = *slowest;
  std::ranges::sort(timed);
  const double median = timed[timed.size() / 2];
  fmt::print(
      "{0}_p50 {1:.3f}\n{0}_p99 {2:.3f}\n{0}_max {3:.3f}\n{0}_slowest_frame {4}\n{0}_max_over_median "
      "{5:.2f}\n",
      clock, median, timed[timed.size() * 99 / 100], most, slowestFrame, most / median);
}

bool Waiting() { return Scene::FindComponent<PanelWaiting>() != nullptr; }

void Start() {
  Drive::Driver game({"shooter", &Register});
  game.Run("measure 0");  // opens the display
  game.Run(
      "until page PrivatePolicy\nwait 0.5\ntap Agree\nuntil page Login\nwait 0.6\ntap WindowLogin/Login");
  game.Run(
      "type \" Kit\"\ntap WindowLogin/Password\ntype tin-soldier\ntap SignIn\nuntil visible ToShop\nwait 1");
  game.Run("tap ToGameMode\nwait 0.8\ntap Squad/Fight\nkeydown W");
  // What the wait hides: loading the match, and whatever its first frames make.
  int frames = 0;
  double hidden = 0;
  while (!Waiting() && ++frames < kMostWaitingFrames) hidden = std::max(hidden, DrawnFrame().busy);
  while (Waiting() && ++frames < kMostWaitingFrames) hidden = std::max(hidden, DrawnFrame().busy);
  if (frames >= kMostWaitingFrames) throw std::runtime_error("the match never began");
  fmt::print("waiting_busy_ms_max {:.3f}\n", hidden);

  std::vector<double> wall, busy;
  for (int frame = 0; frame < kTimedFrames; ++frame) {
    // The first shots bring flashes, shells and smoke that the match has not shown before.
    if (frame == kFramesPerSecond) Input::Inject(InputEvent::KeyDown("MouseLeft"));
    const auto [onClock, onThread] = DrawnFrame();
    wall.push_back(onClock);
    busy.push_back(onThread);
  }
  Display::Present();
  Report("frame_ms", wall);
  Report("busy_ms", busy);
}

const Bench::Command kStart("shooter-start", Start);

}  // namespace
}  // namespace Qavo::Shooter

// qavo-bench crowd N: the middle of a real round of the crowd game, with N walkers in town.
// qavo-bench crowd-steps N: only the logic of the same, for counting instructions, and the digest of where it
// ends, which two builds that play alike share:
//   valgrind --tool=callgrind --instr-atstart=no build/qavo-bench crowd-steps 6000
// qavo-bench crowd-hitches [SECONDS]: the frames of an ordinary round, from the tap that starts it, that
// spend longest on this thread outside the logic, against the median frame, with the page faults each took
// on this thread (memory that the system hands over at its first touch).

#include <sys/resource.h>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <span>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "battle/spawns/respawn_controller.h"
#include "bench.h"
#include "drive/driver.h"
#include "engine/platform/display.h"
#include "engine/render/frame_renderer.h"
#include "games/crowd/autopilot.h"
#include "games/crowd/register.h"
#include "games/crowd/round/ai_dispatcher_single.h"

namespace Qavo::Crowd {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kGatheringFrames = 30 * kFramesPerSecond;  // by then about half of the walkers are in crowds
constexpr int kTimedFrames = 10 * kFramesPerSecond;

// Of this thread alone, so that the driver's drawing threads and other programs do not count.
double BusyMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

void ToMenu(Drive::Driver& game) {
  game.Run("until page PrivatePolicy\nwait 0.5\ntap Agree\nuntil page Congratulation\nwait 0.5\nkey Escape");
  game.Run("until page DailyBonus\nwait 0.5\nkey Escape\nuntil page Base\nwait 0.5");
}

// Brings a round to its middle, with `walkers` in town, and then calls `timed(game, step)`.
template <class Timed>
void Round(int walkers, Timed&& timed) {
  Drive::Driver game({"crowd", &Register});
  ToMenu(game);
  auto& dispatcher = *Instance<AIDispatcherSingle>();
  // The pool would add walkers of its own while the frames are timed.
  dispatcher.maxNeutralsCount.current = 0;
  game.Run("tap Play\nwait 1");

  Autopilot pilot;
  const auto step = [&] {
    OwnCrowd()->shield = true;
    pilot.Steer();
    Scene::Step(Drive::Driver::kFrame);
  };
  for (int frame = 0; frame < kGatheringFrames; ++frame) {
    for (int i = 0; i < 10 && dispatcher.WalkerCount() < walkers; ++i)
      dispatcher.SpawnBots(Instance<IRespawnController>()->GetPoint(-1, 0)->Position(), 1);
    step();
  }

  timed(game, step);
}

void Round() {
  Round(Bench::Argument(1500), [](Drive::Driver& game, const auto& step) {
    game.Run("measure 0.5");
    double logic = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kTimedFrames; ++frame) {
      logic -= BusyMilliseconds();
      step();
      logic += BusyMilliseconds();
      FrameRenderer::Draw();
      Display::Swap();
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    auto& dispatcher = *Instance<AIDispatcherSingle>();
    fmt::print("walkers {}\nneutral {}\nown_crowd {}\nlogic_ms {:.3f}\nms_per_frame {:.3f}\n",
               dispatcher.WalkerCount(), dispatcher.teams[-1], OwnCrowd()->Count(), logic / kTimedFrames,
               spent.count() / kTimedFrames);
  });
}

void Steps() {
  Round(Bench::Argument(1500), [](Drive::Driver& game, const auto& step) {
    constexpr int kSteps = 60;
    CALLGRIND_START_INSTRUMENTATION;
    const double start = BusyMilliseconds();
    for (int frame = 0; frame < kSteps; ++frame) step();
    const double logic = (BusyMilliseconds() - start) / kSteps;
    CALLGRIND_STOP_INSTRUMENTATION;
    const Json stats = game.Run("stats").back();
    fmt::print("walkers {}\nlogic_ms {:.3f}\nobjects {}\ndigest {}\n",
               Instance<AIDispatcherSingle>()->WalkerCount(), logic, stats["objects"].Dump(),
               stats["digest"].AsString());
  });
}

void Hitches() {
  const int frames = Bench::Argument(119) * kFramesPerSecond;
  Drive::Driver game({"crowd", &Register});
  ToMenu(game);
  game.Run("measure 1\ntap Play");
  struct Timed {
    double whole, logic;
    int frame;
    long faults;
  };
  std::vector<Timed> timed;
  Autopilot pilot;
  for (int frame = 0; frame < frames; ++frame) {
    if (OwnCrowd()) OwnCrowd()->shield = true;
    pilot.Steer();
    const long faults = PageFaults();
    const double start = BusyMilliseconds();
    Scene::Step(Drive::Driver::kFrame);
    const double logic = BusyMilliseconds() - start;
    FrameRenderer::Draw();
    Display::Swap();
    timed.push_back({BusyMilliseconds() - start, logic, frame, PageFaults() - faults});
  }
  // Drawing and whatever else runs outside the logic is what should take about as long every frame.
  const auto outside = [](const Timed& frame) { return frame.whole - frame.logic; };
  std::vector<double> outsides;
  for (const Timed& frame : timed) outsides.push_back(outside(frame));
  std::ranges::nth_element(outsides, outsides.begin() + outsides.size() / 2);
  const double median = outsides.empty() ? 0 : outsides[outsides.size() / 2];
  std::ranges::sort(timed, std::greater(), outside);
  fmt::print("median_outside_logic_ms {:.2f}\nmost_outside_logic_over_median {:.2f}\n", median,
             timed.empty() || median <= 0 ? 0 : outside(timed.front()) / median);
  for (const auto& [whole, logic, frame, faults] : std::span(timed).first(std::min<size_t>(5, timed.size())))
    fmt::print("frame {} main_thread_ms {:.1f} logic_ms {:.1f} page_faults {}\n", frame, whole, logic,
               faults);
}

const Bench::Command kCrowd("crowd", [] { Round(); });
const Bench::Command kSteps("crowd-steps", Steps);
const Bench::Command kHitches("crowd-hitches", Hitches);

}  // namespace
}  // namespace Qavo::Crowd

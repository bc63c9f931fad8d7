#include "engine/platform/frame_loop.h"

#include <chrono>
#include <thread>

#include "engine/platform/application.h"
#include "engine/platform/display.h"

namespace Engine::FrameLoop {
namespace {

bool loading = false;
bool launching = false;
// Frames drawn with nothing loading that a launch lasts for: its first page, and the next, which an entrance
// may need before anything on that page can be tapped.
constexpr int kLaunchPages = 2;

}  // namespace

void SetLoading(bool on) { loading = on; }

bool IsLoading() { return loading; }

bool IsLaunching() { return launching; }

void Run(const std::function<bool(bool drawn)>& after) {
  using Timer = std::chrono::steady_clock;
  using Duration = std::chrono::duration<double>;
  constexpr int kFastestRate = 240;  // for a display that does not pace us
  constexpr int kDisplayRate = 60;   // how often a still screen needs drawing when the display paces us
  constexpr int kSuspendedRate = 10;
  const auto period = [](int rate) {
    return std::chrono::duration_cast<Timer::duration>(Duration(1.0 / rate));
  };

  Timer::time_point last = Timer::now();
  Timer::time_point due = last;
  std::optional<Timer::time_point> drawnAt;
  launching = true;
  int pagesLeft = kLaunchPages;
  struct Launched {
    ~Launched() { launching = false; }
  } launched;
  while (!Application::IsQuitRequested()) {
    const Timer::time_point now = Timer::now();
    const bool shown = !Application::IsSuspended();
    const bool waiting = !Application::HasFocus() && !Application::RunsInBackground();
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDisplayRate;
    // A loading frame that the display would not show yet is not drawn, and nothing waits for it.
    const bool rushing = loading && shown;
    const bool drawn = shown && (!rushing || !drawnAt || now - *drawnAt >= period(rate));
    Scene::Step(waiting ? 0 : static_cast<float>(Duration(now - last).count()), drawn);
    if (drawn) {
      // A loading frame is shown at once, since the next may be long in coming. Any other is shown once the
      // next frame's logic is done, or before the loop waits.
      if (rushing) {
        Display::Swap();
      } else {
        Display::HandOver();
      }
      drawnAt = Timer::now();  // a screen as slow to draw as to load is drawn only every other frame
      if (!loading && launching) launching = --pagesLeft > 0;
    }
    last = now;
    if (after(drawn)) {
      Display::Present();
      return;
    }

    if (rushing) {
      due = now;
      continue;
    }
    due = std::max(due + period(!shown                        ? kSuspendedRate
                                : Time::TargetFrameRate() > 0 ? Time::TargetFrameRate()
                                                              : kFastestRate),
                   now);
    if (due > Timer::now()) Display::Present();
    std::this_thread::sleep_until(due);
  }
}

}  // namespace Engine::FrameLoop

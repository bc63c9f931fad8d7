/*
 * Plays at random for monkeySeconds of game time, to find faults and screens with no way out.
 * Monkey repeats one MonkeyMove at a time, takes the time it used off the balance, and restarts
 * the game whenever a move made it quit. The dice depend only on the seed, the restarts and the
 * frame number, so a run can be repeated.
 */
#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/widgets/widgets.h"

namespace Qavo::Drive {
namespace {

// A screen with nothing to tap for this long, and no mouse look either, has no way out.
constexpr double kLongestDeadEnd = 60;

// Escape stands twice to double its chance, to 2 in 19.
constexpr const char* kKeys[] = {"Escape", "Escape", "Space", "Return", "Tab",       "W", "A",
                                 "S",      "D",      "E",     "R",      "C",         "1", "2",
                                 "Left",   "Right",  "Up",    "Down",   "MouseRight"};

std::vector<Vec2> LiveControls() {
  std::vector<Vec2> points;
  for (const VisibleWidget& widget : VisibleWidgets()) {
    if (widget.tappable) points.push_back(widget.area.Center());
  }
  return points;
}

}  // namespace

void Driver::Monkey() {
  RandomGenerator dice(options.seed * 7919 + static_cast<uint64_t>(restarts * 104729 + Time::Frame()));
  double deadEnd = 0;
  while (monkeySeconds > 0) {
    const double before = Time::UnscaledNow();
    const std::vector<Vec2> controls = LiveControls();
    MonkeyMove(dice, controls);
    // Half of the moves follow at once, in the middle of whatever the last one began.
    if (dice.Range(0, 2) == 0) Wait(dice.Range(0.f, 0.8f));

    const double spent = Time::UnscaledNow() - before;
    monkeySeconds -= spent;
    // Uses the controls seen before the move. A locked mouse counts as a way out and resets the
    // sum.
    deadEnd = controls.empty() && Input::GetCursorLock() != CursorLock::Locked ? deadEnd + spent : 0;
    if (deadEnd > kLongestDeadEnd) {
      // Cleared before throwing, so that a later Run does not take up the rest.
      monkeySeconds = 0;
      throw Failure("expected a way out, but there has been nothing to tap for a minute");
    }
    // Stops at the first new fault and leaves it to Run to report.
    if (Log::FaultCount() > knownFaults) monkeySeconds = 0;
    if (Application::IsQuitRequested()) Restart(dice.Range(0.f, 7200.f));
  }
}

void Driver::MonkeyMove(RandomGenerator& dice, const std::vector<Vec2>& controls) {
  const auto anywhere = [&] {
    // A statement of its own fixes which roll becomes x.
    const float x = dice.Range(0.f, 1.f);
    return Vec2(x, dice.Range(0.f, 1.f)) * (Screen::Size() - 1.f);
  };
  const auto control = [&] {
    return controls.empty() ? anywhere() : controls[dice.Range(0, static_cast<int>(std::size(controls)))];
  };

  const int roll = dice.Range(0, 100);
  if (roll < 52) {
    Tap(control());
  } else if (roll < 64) {
    Tap(anywhere());
  } else if (roll < 82) {
    // Rolls 64 to 71 drag between controls, 72 to 75 from a control to anywhere, 76 to 81 between
    // any two points.
    const Vec2 from = roll < 76 ? control() : anywhere();
    const Vec2 to = roll < 72 ? control() : anywhere();
    Drag(from, to, dice.Range(0.03f, 0.5f));
  } else if (roll < 92) {
    const char* key = kKeys[dice.Range(0, static_cast<int>(std::size(kKeys)))];
    HoldKey(key, dice.Range(0.f, 0.5f));
  } else if (roll < 97) {
    Input::Inject(InputEvent::MouseLook((anywhere() - Screen::Size() / 2.f) / 3.f));
    Input::Inject(roll < 94 ? InputEvent::Wheel(dice.Range(-2.f, 2.f)) : InputEvent::Text("Ab1"));
    Frames();
  } else if (roll < 99) {
    Wait(dice.Range(1.f, 5.f));
  } else {
    Input::Inject({InputEvent::Kind::Suspended});
    Frames();
    Input::Inject({InputEvent::Kind::Resumed});
    Frames();
  }
}

}  // namespace Qavo::Drive

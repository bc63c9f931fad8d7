// The hero game's players for scripts.

#include "drive/pilots.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "games/hero/autopilot.h"

namespace Qavo::Hero {
namespace {

// Taps where the journeys tap by hand, away from the pause button and the tower.
void Tap() {
  const Vec2 point = Screen::Size() * Vec2(0.7f, 0.4f);
  Input::Inject(InputEvent::MouseMove(point));
  Input::Inject(InputEvent::KeyDown("MouseLeft"));
  Input::Inject(InputEvent::KeyUp("MouseLeft"));
}

// Dashes him into the next gap that he can reach, and taps no more once he is dead.
class FallPilot : public Drive::Pilot {
 public:
  void Steer() override {
    const Player* hero = Player::Instance();
    if (!hero || hero->IsDead() || !ShouldTapToFall()) return;
    Tap();
  }
};

const Drive::PilotRegistration kFall("hero", "fall", [] { return std::make_unique<FallPilot>(); });

}  // namespace
}  // namespace Qavo::Hero

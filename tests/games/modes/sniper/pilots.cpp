// The sniper duel's player for scripts.

#include <random>

#include "battle/cameras/third_person_camera.h"
#include "battle/match/local/combatant.h"
#include "battle/match/local/local_master.h"
#include "core/registry/registry.h"
#include "drive/pilots.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "games/modes/sniper/referee.h"

namespace Qavo::Sniper {
namespace {

// Plays as a newcomer does: looks through the scope all along, takes a second to react to a rival he sees,
// then moves the mouse every third of a second, mending most of the error but never all of it, and fires once
// the sights are on the rival's chest. He never dodges. The fairness test holds the rival to what he can do.
class NewcomerPilot : public Drive::Pilot {
 public:
  void Steer() override {
    const auto* master = Instance<LocalMaster>(StaticType::Master);
    const bool playing = master && master->CurrentPhase() == GamePhase::Game && Player();
    if (playing != scoped) {
      scoped = playing;
      Input::Inject(playing ? InputEvent::KeyDown("MouseRight") : InputEvent::KeyUp("MouseRight"));
    }
    if (fired) Input::Inject(InputEvent::KeyUp("MouseLeft"));
    fired = false;
    const Combatant* rival = Rival();
    if (!playing || !rival || !Player()->IsAlive() || !Seen(*rival)) {
      seenSince = -1;
      return;
    }
    const double now = Time::Now();
    if (seenSince < 0) {
      seenSince = now;
      nextMove = now + kReaction;
    }
    if (now < nextMove) return;
    nextMove = now + kAimEvery;
    const Vec2 error(Error(rival->Chest()));
    if (glm::length(error) < 0.006f) {
      Input::Inject(InputEvent::KeyDown("MouseLeft"));
      fired = true;
      return;
    }
    std::normal_distribution<float> slip(0, kTremor);
    const Vec2 move =
        error * kSteadiness * Vec2(1 + slip(hand), 1 + slip(hand)) + Vec2(slip(hand), slip(hand)) * 0.002f;
    Input::Inject(InputEvent::MouseLook(move * 800.f));
  }

 private:
  static constexpr double kReaction = 1, kAimEvery = 0.35;
  static constexpr float kSteadiness = 0.7f, kTremor = 0.25f;

  static bool Seen(const Combatant& rival) {
    return rival.IsAlive() && rival.Owner()->Active() &&
           !Physics::Linecast(Player()->Chest(), rival.Chest(), LayerMask::Of({"Default"}), Triggers::Ignore);
  }
  // The aiming error towards a point, as a direction in the eye's own space.
  static Vec3 Error(Vec3 target) {
    const SceneObject* eye = Scene::FindComponent<ThirdPersonCamera>()->camera->Owner();
    return eye->ToLocalDirection(Normalized(target - eye->Position()));
  }

  std::mt19937 hand{7};
  double seenSince = -1, nextMove = 0;
  bool scoped = false, fired = false;
};

const Drive::PilotRegistration kNewcomer("sniper", "newcomer",
                                         [] { return std::make_unique<NewcomerPilot>(); });

}  // namespace
}  // namespace Qavo::Sniper

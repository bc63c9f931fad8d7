#pragma once

#include "battle/control/game_manager.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/platform/screen.h"
#include "games/crowd/round/game_manager_crowd.h"
#include "games/crowd/round/player_crowd.h"
#include "ui/main_camera.h"

namespace Qavo::Crowd {

inline GameManagerCrowd& Manager() { return *Instance<GameManagerCrowd>(); }

// Null outside a round.
inline PlayerCrowd* OwnCrowd() {
  const SceneObject* leader = Manager().CurrentTransform();
  return leader ? leader->GetComponent<PlayerCrowd>() : nullptr;
}

// Plays with the mouse as a beginner would: after the nearest walker, or a much smaller crowd that is close
// by. A careful one also keeps clear of the crowds that could take it, a rival one heads for the largest
// crowd, and a slow one plays as the beginner but looks up only once a second and heads straight for its
// walker, as if no house stood in the way.
class Autopilot {
 public:
  enum class Mode { Beginner, Careful, Rival, Slow };

  explicit Autopilot(Mode mode = Mode::Beginner) : mode(mode) {}
  ~Autopilot() { LetGo(); }

  // Before each frame.
  void Steer() {
    const PlayerCrowd* own = OwnCrowd();
    if (!own || frames++ % (mode == Mode::Slow ? kSlowReactionFrames : kReactionFrames) != 0) return;
    const Vec2 middle = Screen::Size() / 2.f;
    if (!std::exchange(pressing, true)) {
      Input::Inject(InputEvent::MouseMove(middle));
      return Input::Inject(InputEvent::KeyDown("MouseLeft"));
    }
    const Vec3 here = own->Owner()->Position();
    std::vector<Vec3> path = NavMesh::FindPath(here, Goal(*own));
    if (path.size() < 2) path = NavMesh::FindPath(here, Prey(*own));
    if (mode == Mode::Slow && !path.empty()) path = {path[0], Prey(*own)};  // straight on, walls or not
    if (path.size() < 2) return;
    const Vec3 onScreen = Instance<IMainCamera>()->Transform()->ToLocalDirection(path[1] - here);
    Input::Inject(InputEvent::MouseMove(middle + Normalized(Vec2(onScreen.x, onScreen.z)) * kPull));
  }

  void LetGo() {
    if (std::exchange(pressing, false)) Input::Inject(InputEvent::KeyUp("MouseLeft"));
  }

 private:
  static constexpr int kReactionFrames = 15, kSlowReactionFrames = 60;
  static constexpr float kPull = 30;  // pixels

  static constexpr float kWary = 20;  // how near a larger crowd may come

  Vec3 Goal(const PlayerCrowd& own) const {
    const Vec3 here = own.Owner()->Position();
    const PlayerCrowd* largest = nullptr;
    for (const PlayerCrowd* rival : Manager().GetPlayers()) {
      if (rival == &own || rival->isDead) continue;
      const float distance = glm::distance(here, rival->Owner()->Position());
      if (!largest || rival->Count() > largest->Count()) largest = rival;
      if (mode == Mode::Careful && rival->Count() >= own.Count() && distance < kWary) {
        const Vec3 away = here - rival->Owner()->Position();
        return here + Normalized(Vec3(away.x, 0, away.z)) * kWary;
      }
    }
    if (mode == Mode::Rival && largest) return largest->Owner()->Position();
    return Prey(own);
  }

  static Vec3 Prey(const PlayerCrowd& own) {
    const Vec3 here = own.Owner()->Position();
    for (const PlayerCrowd* rival : Manager().GetPlayers()) {
      const Vec3 there = rival->Owner()->Position();
      if (!rival->isDead && rival->Count() * 3 < own.Count() && glm::distance(here, there) < 15) return there;
    }
    std::array<Handle<Collider>, 1> nearest;
    const bool found = Physics::OverlapSphere(here, 60, nearest, LayerMask::Of({"Neutral"})) > 0;
    return found ? nearest[0]->Owner()->Position() : Vec3(0);
  }

  Mode mode;
  int64_t frames = 0;  // steered with a crowd, since this pilot took over
  bool pressing = false;
};

}  // namespace Qavo::Crowd

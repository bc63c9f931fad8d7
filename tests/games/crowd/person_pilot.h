#pragma once

#include <random>

#include "engine/render/camera.h"
#include "games/crowd/autopilot.h"

namespace Qavo::Crowd {

// Plays a round as a person does with a mouse. He looks at the screen two or three times a second and acts on
// what he saw a quarter of a second later; he holds the button down and sweeps the pointer round the place he
// pressed, as a hand does, and now and then lets go and grips again. He goes for a bubble he sees, or for a
// walker he sees, not the nearest one, and keeps after it for a while; he runs from a crowd that could take
// his once it is close, and goes after a much smaller one near him. He only knows what the screen shows him.
class PersonPilot {
 public:
  explicit PersonPilot(uint64_t seed = 1) : random(seed) {}
  ~PersonPilot() { LetGo(); }

  // Before each frame.
  void Steer() {
    const PlayerCrowd* own = OwnCrowd();
    if (!own || own->isDead) return LetGo();
    ++frame;
    if (frame >= nextLook) Look(*own);
    if (frame == actAt) wanted = decided;
    Hand();
  }

  void LetGo() {
    if (std::exchange(pressing, false)) Input::Inject(InputEvent::KeyUp("MouseLeft"));
  }

 private:
  // Frames of 1/60 s. He reads the hint before he starts.
  static constexpr int kFirstLook = 90;
  // A look every 0.45 to 0.75 s; what he saw moves his hand 0.3 s later.
  static constexpr int kLookFrames = 27, kLookJitter = 18, kReactionFrames = 18;
  // A sweep of the hand: half a turn in half a second, the pointer 45 pixels from where he pressed.
  static constexpr float kTurnPerFrame = glm::radians(6.f), kPull = 45;
  // Metres between the crowds' edges: how near one that could take his must come before he runs, and a prey
  // before he chases it.
  static constexpr float kNear = 12, kPreyNear = 20, kRunFor = 25;
  static constexpr float kKeepWalkerSeconds = 4;

  void Look(const PlayerCrowd& own) {
    nextLook = frame + kLookFrames + Uniform(0, kLookJitter);
    actAt = frame + kReactionFrames;
    const Vec3 here = own.Owner()->Position();
    const Vec3 goal = Goal(own, here);
    std::vector<Vec3> path = NavMesh::FindPath(here, goal);
    const Vec3 next = path.size() >= 2 ? path[1] : goal;
    const Vec3 onScreen = Instance<IMainCamera>()->Transform()->ToLocalDirection(next - here);
    const Vec2 flat(onScreen.x, onScreen.z);
    if (glm::length(flat) > 1e-3f) decided = std::atan2(flat.y, flat.x);
  }

  Vec3 Goal(const PlayerCrowd& own, Vec3 here) {
    // He sees crowds, not leaders: how far apart two are is the gap between their edges.
    const PlayerCrowd* threat = nullptr;
    const PlayerCrowd* prey = nullptr;
    float threatGap = kNear;
    for (const PlayerCrowd* rival : Manager().GetPlayers()) {
      if (rival == &own || rival->isDead) continue;
      const Vec3 there = rival->Owner()->Position();
      const float gap = glm::distance(here, there) - Reach(own) - Reach(*rival);
      // The crowd shows when its leader does, or the edge of it nearest to him.
      if (!Seen(there) && !Seen(there + Normalized(here - there) * Reach(*rival))) continue;
      // Sizes alike look alike, and one of them may have grown by the time they meet.
      if (rival->Count() * 5 >= own.Count() * 4 && gap < threatGap) {
        threat = rival;
        threatGap = gap;
      }
      if (rival->Count() * 3 < own.Count() * 2 && gap < kPreyNear)
        prey = rival;  // a third smaller, by the plates
    }
    if (threat) {
      const Vec3 away = here - threat->Owner()->Position();
      walker = {};
      return here + Normalized(Vec3(away.x, 0, away.z)) * kRunFor;
    }
    if (prey) return prey->Owner()->Position();
    // The bubbles are bright and the screen points at the nearest: he goes for one that he sees.
    if (const SceneObject* bonus = Manager().GetNearBonus(here); bonus && Seen(bonus->Position()))
      return bonus->Position();
    if (!walker || walker->Owner()->Layer() != Layers::Index("Neutral") || frame > walkerUntil ||
        glm::distance(here, walker->Owner()->Position()) < 2) {
      walker = SomeWalkerInSight(here);
      walkerUntil = frame + static_cast<int64_t>(kKeepWalkerSeconds * 60);
    }
    if (walker) return walker->Owner()->Position();
    return Vec3(0);  // none in sight: towards the middle of the town
  }

  // How far a crowd spreads round its leader: its rings of followers, 1.5 m apart, the first of eight.
  static float Reach(const PlayerCrowd& crowd) {
    const float count = static_cast<float>(crowd.Count());
    return 1.5f * (std::sqrt(36 + 8 * count) - 6) / 4;
  }

  // One of the walkers on the screen, the more likely the nearer, but seldom the nearest of all.
  Handle<Collider> SomeWalkerInSight(Vec3 here) {
    std::array<Handle<Collider>, 8> found;
    for (float radius : {25.f, 45.f, 70.f}) {
      const int count = Physics::OverlapSphere(here, radius, found, LayerMask::Of({"Neutral"}));
      std::vector<Handle<Collider>> seen;
      for (int i = 0; i < count; ++i)
        if (Seen(found[i]->Owner()->Position())) seen.push_back(found[i]);
      if (!seen.empty()) return seen[Uniform(0, static_cast<int>(seen.size()) - 1)];
    }
    return {};
  }

  static bool Seen(Vec3 point) {
    const Vec3 viewport = Instance<IMainCamera>()->GetCamera()->WorldToViewportPoint(point);
    return viewport.z > 0 && viewport.x > 0.03f && viewport.x < 0.97f && viewport.y > 0.03f &&
           viewport.y < 0.97f;
  }

  // Moves the pointer a step towards the wanted direction round the place he pressed, and grips anew now and
  // then: the crowd runs on meanwhile, as it does when a person lifts his finger.
  void Hand() {
    if (!wanted) return;
    if (pressing && frame >= releaseAt) {
      LetGo();
      pressAt = frame + Uniform(12, 30);  // 0.2 to 0.5 s
    }
    if (!pressing) {
      if (frame < pressAt) return;
      const Vec2 size = Screen::Size();
      grip = Vec2(size.x * (0.5f + Uniform(-10, 10) / 100.f), size.y * (0.35f + Uniform(-10, 10) / 100.f));
      hand = *wanted;
      Input::Inject(InputEvent::MouseMove(grip));
      Input::Inject(InputEvent::KeyDown("MouseLeft"));
      pressing = true;
      releaseAt = frame + Uniform(6 * 60, 15 * 60);
      return;
    }
    const float turn = std::remainder(*wanted - hand, glm::two_pi<float>());
    hand += std::clamp(turn, -kTurnPerFrame, kTurnPerFrame);
    Input::Inject(InputEvent::MouseMove(grip + Vec2(std::cos(hand), std::sin(hand)) * kPull));
  }

  int Uniform(int from, int to) {
    return from + static_cast<int>(random() % static_cast<uint64_t>(to - from + 1));
  }

  std::mt19937_64 random;
  int64_t frame = 0, nextLook = kFirstLook, actAt = -1, releaseAt = 0, pressAt = 0, walkerUntil = 0;
  std::optional<float> wanted;  // the direction his hand goes for, on the screen, in radians
  float decided = 0, hand = 0;
  Vec2 grip{0};
  Handle<Collider> walker;
  bool pressing = false;
};

}  // namespace Qavo::Crowd

#include "autopilot.h"
#include "hero_fixture.h"

namespace Qavo::Hero {
namespace {

const Vec2 kThumb{600, 200};

int64_t Score() { return GameController::Instance()->CurrentScore(); }

// Taps until the score is reached, the hero is dead, or he is hopelessly slow. Gives the widest gap seen.
float Fly(HeroGame& game, int goal) {
  constexpr int kPatience = 300;  // frames
  int waited = 0;
  float widest = 0;
  for (int frame = 0; Score() < goal && !game.Hero()->IsDead() && frame < 6000; ++frame) {
    if (!ShouldTap() && ++waited < kPatience) {
      game.Frames();
      continue;
    }
    waited = 0;
    game.Tap(kThumb);
    const auto surfaces = Surfaces();
    for (size_t i = 1; i < surfaces.size(); ++i) {
      if (surfaces[i].x > game.Hero()->body->Position().x)
        widest = std::max(widest, surfaces[i].x - surfaces[i - 1].Max().x);
    }
  }
  return widest;
}

TEST(HeroLand, IsFairToAPlayerWhoOnlyTaps) {
  int reached = 0;
  std::string story;
  for (int seed = 1; seed <= 20; ++seed) {
    HeroGame game(seed);
    game.BuildTower(seed % 6);
    game.StartRun();
    const float widest = Fly(game, 100);

    const auto* tuning = GetRef<ReferencePlayerHero>(ReferenceType::Players, kPlayerId);
    const float dashes = std::ceil(Player::kFullPower / tuning->powerCostPerOneMove) - 1;
    EXPECT_LT(widest, dashes * tuning->jumpSpeed * tuning->jumpMovementDuration / 2) << "seed " << seed;
    reached += Score() >= 100;
    const auto death = game.Hero()->deathType;
    story += fmt::format("seed {}: {} {}\n", seed, Score(), death ? NameOf(*death) : "");
  }
  EXPECT_GE(reached, 12) << story;
}

TEST(HeroLand, IsClearedAwayBehindTheHero) {
  HeroGame game;
  game.BuildTower(5);
  game.StartRun();
  std::vector<int> peaks;
  while (peaks.size() < 4) {
    const float end = 450.f * (peaks.size() + 1);
    int peak = 0;
    for (int turn = 0; game.Hero()->Owner()->Position().x < end; ++turn) {
      ASSERT_LT(turn, 400);
      if (game.Hero()->IsDead())
        game.Run("until page Result\nwait 0.3\ntap Revive\nwait 0.4\ntap Watch\nuntil page Battle\nwait 1");
      Fly(game, static_cast<int>(Score()) + 5);
      peak = std::max(peak, Scene::ObjectCount());
    }
    peaks.push_back(peak);
  }
  EXPECT_LT(peaks[3], peaks[1] * 1.2) << testing::PrintToString(peaks);
}

}  // namespace
}  // namespace Qavo::Hero

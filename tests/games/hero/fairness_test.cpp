/*
 * Checks that the generated land can be played and keeps to its limits, and that it does not pile
 * up behind the hero. Some tests play real runs with the autopilot or a simple rhythm of taps;
 * another asks the generator for single pieces far away from the run and measures them. The seeds
 * are fixed numbers, so a failure names the run to repeat.
 */
#include <set>

#include "autopilot.h"
#include "hero_fixture.h"

namespace Qavo::Hero {
namespace {

const Vec2 kThumb{600, 200};

int64_t Score() { return GameController::Instance()->CurrentScore(); }

// Taps until the score is reached, the hero is dead, or he is hopelessly slow. Gives the widest gap seen.
float Fly(HeroGame& game, int goal) {
  // After this many frames without a wish to tap, one tap is made anyway, so a hero who stands
  // still cannot hold up the run. At 60 frames a second it is five seconds.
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
      // The surfaces are sorted from left to right, so the gap lies between neighbours. Those
      // whose far side is already behind the hero are left out.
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
    // A dash needs more power than it costs, so one that would use up exactly the last of it does
    // not count. With a power of 100, a cost of 20 gives 5 - 1 = 4 dashes and a cost of 30 gives 4
    // - 1 = 3.
    const float dashes = std::ceil(Player::kFullPower / tuning->powerCostPerOneMove) - 1;
    // Half of what a full bar can cross is the limit, which leaves the player room for badly timed
    // taps.
    EXPECT_LT(widest, dashes * tuning->jumpSpeed * tuning->jumpMovementDuration / 2) << "seed " << seed;
    reached += Score() >= 100;
    const auto death = game.Hero()->deathType;
    story += fmt::format("seed {}: {} {}\n", seed, Score(), death ? NameOf(*death) : "");
  }
  // The autopilot makes mistakes too, so 12 of the 20 runs are enough; the story shows how each of
  // them ended.
  EXPECT_GE(reached, 12) << story;
}

// A newcomer taps at an even pace, once at the top of every hop. The run opens with gaps that such a player
// crosses, so that his first runs do not end seconds after the start; the land that follows is drawn as ever.
TEST(HeroLand, OpensWithGapsThatAnEvenTapperCrosses) {
  for (int seed = 1; seed <= 12; ++seed) {
    HeroGame game(seed);
    game.StartRun();
    std::vector<Area> land = Surfaces();
    ASSERT_GE(land.size(), 3u);
    const float across = land.at(2).x + 1;  // past the run's first two gaps
    float rising = 0;
    for (int frame = 0; frame < 60 * 30 && !game.Hero()->IsDead(); ++frame) {
      const float speed = game.Hero()->body->velocity.y;
      // The top of a hop is the frame in which the speed stops being positive. The old speed is
      // replaced right after, so there is one tap to a hop.
      if (rising > 0 && speed <= 0) game.Tap(kThumb);
      rising = speed;
      game.Frames();
      if (game.Hero()->body->Position().x > across) break;
    }
    EXPECT_GT(game.Hero()->body->Position().x, across) << "seed " << seed;
    EXPECT_FALSE(game.Hero()->IsDead()) << "seed " << seed;
  }
}

struct Piece {
  std::string name;
  bool isBridge = false, isPattern = false;
  // The gap is measured from edge to edge, the rise from the height of the piece before.
  float gap = 0, rise = 0;
};

// Asks for the successor of a piece of length 10, far from the run, and takes it out of the scene again.
Piece NextPiece(HeroGame& game, bool afterBridge) {
  const Vec2 previous{1000, 1000};
  LevelController::Instance()->GenerateNewLand(previous, 10, afterBridge);
  for (int frame = 0; frame < 30; ++frame) {
    for (const Land* land : Scene::FindComponents<Land>()) {
      // The run's own land lies far below the height asked for, so this tells the new piece from
      // it.
      if (land->Owner()->Position().y < 900) continue;
      const auto* pattern = land->GetComponentInParents<Pattern>();
      // A pattern holds its land as children, so it is measured and removed as a whole.
      SceneObject* root = pattern ? pattern->Owner() : land->Owner();
      const Vec2 step = Vec2(root->Position()) - previous;
      // Positions are middles, so half of each length comes off; 5 is half of the previous piece.
      // A piece of length 12 whose middle is 13 further on leaves 13 - 5 - 6 = 2.
      const float gap = step.x - 5 - (pattern ? pattern->Length() : land->Length()) / 2;
      root->SetActive(false);
      Destroy(root);
      return {root->name, dynamic_cast<const FallingBricks*>(land) != nullptr, pattern != nullptr, gap,
              step.y};
    }
    game.Frames();
  }
  ADD_FAILURE() << "no land came";
  return {};
}

TEST(HeroLand, KeepsItsRulesForMillsLaddersBridgesAndPatterns) {
  HeroGame game;
  game.Wait(1);
  const LevelData tuning = GameData::Instance()->level;
  // Starting at 5 allows the very first piece to be a mill.
  int mills = 0, bridges = 0, sinceMill = 5, run = 0, longestRun = 0;
  // No piece rises this much, so the first one always begins a new run.
  float rise = 99;
  for (int i = 0; i < 120; ++i) {
    const Piece piece = NextPiece(game, false);
    ASSERT_FALSE(piece.isPattern) << "they come with the tower";
    EXPECT_GE(piece.gap, tuning.minDistBetweenIslands - 0.01f);
    EXPECT_LE(piece.gap, tuning.maxDistBetweenIslands + 0.01f);
    // Allows a step from 1 down to 2 up, with a hundredth to spare.
    EXPECT_NEAR(piece.rise, 0.5f, 1.51f);
    if (piece.name.starts_with("IslandMill")) {
      // Reads the number of pieces since the last mill and sets it back to zero in one step.
      EXPECT_GE(std::exchange(sinceMill, 0), 5);
      ++mills;
    } else {
      ++sinceMill;
    }
    bridges += piece.isBridge;
    // Counts equal rises in a row: 1, 1, 1, 2 gives 1, 2, 3 and then 1 again.
    run = std::exchange(rise, piece.rise) == piece.rise ? run + 1 : 1;
    longestRun = std::max(longestRun, run);
  }
  EXPECT_GT(mills, 0);
  EXPECT_GT(bridges, 0);
  EXPECT_EQ(longestRun, 7) << "a ladder";

  TowerRecord(kTowerId)->level = 2;
  GameData::Instance()->level.patternGenerationChance = 100;
  std::set<std::string> patterns;
  for (int i = 0; i < 20; ++i) {
    patterns.insert(NextPiece(game, false).name);
    // What follows a bridge or a pattern must be plain land, close by and at the same height, even
    // with the chance of patterns at its highest.
    const Piece landing = NextPiece(game, true);
    EXPECT_FALSE(landing.isBridge || landing.isPattern);
    EXPECT_NEAR(landing.gap, 0.3f, 0.01f);
    EXPECT_EQ(landing.rise, 0);
  }
  // The set has to match exactly, so one ordinary piece among the 20 draws would fail it too.
  EXPECT_EQ(patterns, (std::set<std::string>{"Parade(Clone)", "Stairs(Clone)"}));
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
      // Flies only five points at a time, so that the objects are counted often along the way and
      // a death is soon followed by a revival.
      Fly(game, static_cast<int>(Score()) + 5);
      peak = std::max(peak, Scene::ObjectCount());
    }
    peaks.push_back(peak);
  }
  // The fourth stretch is held against the second, not the first, which also contains the start of
  // the run. Land that was never removed would make the count grow with the distance.
  EXPECT_LT(peaks[3], peaks[1] * 1.2) << testing::PrintToString(peaks);
}

}  // namespace
}  // namespace Qavo::Hero

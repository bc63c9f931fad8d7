#include <gtest/gtest.h>

#include <set>

#include "battle/cameras/third_person_camera.h"
#include "battle/match/local/combatant.h"
#include "battle/match/local/local_master.h"
#include "drive/driver.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "games/modes/sniper/referee.h"
#include "games/modes/sniper/register.h"

namespace Qavo::Sniper {
namespace {

// How a player plays: how long they take to react to a rival they see, how much of the aiming error one
// mouse move mends, and whether they keep running from side to side.
struct Pilot {
  double reaction = 0;
  float steadiness = 1;
  bool dodges = false;
  bool shoots = true;
  std::optional<Vec3> camp;  // keeps the sights on one place, not the rival, and fires there now and then
};

struct Duel {
  int won = 0, lost = 0;
  double firstDown = -1;  // seconds of play until the player was first knocked out
  size_t places = 0;      // at which the rival was seen
  Vec3 rivalStart{0};
};

class FairnessTest : public ::testing::Test {
 protected:
  FairnessTest() { game.Run("until page Login\nwait 0.5\ntap WindowLogin/Enter\nuntil page Base\nwait 0.5"); }

  void Choose(int gun) { game.Run(fmt::format("tap Weapons/Gun[{0}]\ntap Weapons/Gun[{0}]", gun)); }

  static GamePhase Phase() { return Instance<LocalMaster>(StaticType::Master)->CurrentPhase(); }

  static bool Seen(const Combatant& rival) {
    return rival.IsAlive() && rival.Owner()->Active() &&
           !Physics::Linecast(Player()->Chest(), rival.Chest(), LayerMask::Of({"Default"}), Triggers::Ignore);
  }

  // One duel, from the menu to the result, played with the mouse and keys.
  Duel Play(const Pilot& pilot) {
    game.Run("tap WindowMenu/Duel\nuntil page Battle");
    while (Phase() != GamePhase::Game) game.Frames();
    Duel duel;
    if (Rival()) duel.rivalStart = Rival()->Owner()->Position();
    const double start = Time::Now();
    double seenSince = -1;
    std::set<std::pair<int, int>> places;
    if (pilot.shoots) game.Run("keydown MouseRight");
    double nextShot = 0;
    for (int step = 0; game.CurrentPage() == Page::Battle && Phase() != GamePhase::Result; ++step) {
      const Combatant* rival = Rival();
      if (rival && rival->IsAlive() && rival->Owner()->Active()) {
        const Vec3 at = rival->Owner()->Position();
        places.emplace(std::lround(at.x), std::lround(at.z));
      }
      if (duel.firstDown < 0 && rival && rival->frags > 0) duel.firstDown = Time::Now() - start;
      if (pilot.dodges && step % 40 == 0) game.Run(step % 80 ? "keyup D\nkeydown A" : "keyup A\nkeydown D");
      if (pilot.camp) {
        const SceneObject* eye = Scene::FindComponent<ThirdPersonCamera>()->camera->Owner();
        const Vec3 way = eye->ToLocalDirection(Normalized(*pilot.camp - eye->Position()));
        game.Run(fmt::format("look {} {}", std::round(way.x * 800), std::round(-way.y * 800)));
        if (Player()->IsAlive() && Time::Now() >= nextShot) {
          game.Run("key MouseLeft 0.05");
          nextShot = Time::Now() + 1.4;
        }
        game.Frames(3);
        continue;
      }
      if (!pilot.shoots || !rival || !Player()->IsAlive() || !Seen(*rival)) {
        seenSince = -1;
        game.Frames(3);
        continue;
      }
      if (seenSince < 0) seenSince = Time::Now();
      const SceneObject* eye = Scene::FindComponent<ThirdPersonCamera>()->camera->Owner();
      const Vec3 way = eye->ToLocalDirection(Normalized(rival->Chest() - eye->Position()));
      if (Time::Now() - seenSince >= pilot.reaction)
        game.Run(fmt::format("look {} {}", std::round(way.x * 800 * pilot.steadiness),
                             std::round(-way.y * 800 * pilot.steadiness)));
      game.Frames(3);
      if (Time::Now() - seenSince >= pilot.reaction && glm::length(Vec2(way)) < 0.006f)
        game.Run("key MouseLeft 0.05");
    }
    duel.places = places.size();
    game.Run("keyup MouseRight\nkeyup A\nkeyup D\nexpect page Result");
    duel.won = Player()->frags;
    duel.lost = Rival()->frags;
    game.Run("wait 3\ntap WindowOutcome/Done\nuntil page Base\nwait 0.5");
    return duel;
  }

  Drive::Driver game{{"sniper", &Register}};
};

// A newcomer who only looks on, or only runs, is not knocked out in the first ten seconds of play, with any
// weapon; but who never answers loses in the end. The rival does not always start from one place, and
// changes place between his shots.
TEST_F(FairnessTest, ANewcomerLastsTheFirstTenSeconds) {
  std::set<std::tuple<float, float, float>> starts;
  for (const bool dodges : {false, true})
    for (const int gun : {0, 1, 2, 3}) {
      Choose(gun);
      const Duel duel = Play({.dodges = dodges, .shoots = false});
      EXPECT_TRUE(duel.firstDown < 0 || duel.firstDown > 10)
          << gun << dodges << " down at " << duel.firstDown;
      EXPECT_EQ(duel.won, 0);
      if (!dodges) EXPECT_GE(duel.lost, 2) << gun;
      EXPECT_GE(duel.places, 3) << gun << dodges;
      starts.emplace(duel.rivalStart.x, duel.rivalStart.y, duel.rivalStart.z);
    }
  EXPECT_GE(starts.size(), 3);
}

// One who keeps his sights on one of the rival's places and fires there blindly, running to and fro, does
// not win: the rival comes back where nobody aims.
TEST_F(FairnessTest, CampingOnOnePlaceDoesNotWin) {
  int won = 0;
  for (const Vec3 camp : {Vec3(-2.4f, 4.45f, 31.6f), Vec3(1.5f, 1.05f, 24)})
    for (const int gun : {0, 1, 2, 3}) {
      Choose(gun);
      const Duel duel = Play({.dodges = true, .shoots = false, .camp = camp});
      won += duel.won > duel.lost;
    }
  EXPECT_EQ(won, 0);
}

// A steady player, slow to react and aiming in a few moves, wins most duels, but not all of them, and not
// every one without a knock-out against him.
TEST_F(FairnessTest, ASteadyPlayerWinsMostDuels) {
  int won = 0, clean = 0, played = 0;
  for (int round = 0; round < 3; ++round)
    for (const int gun : {0, 1, 2, 3}) {
      Choose(gun);
      const Duel duel = Play({.reaction = 1.2, .steadiness = 0.3f});
      ++played;
      won += duel.won > duel.lost;
      clean += duel.lost == 0;
    }
  EXPECT_GE(won * 10, played * 6) << won << " of " << played;
  EXPECT_LT(won, played) << "the rival never wins";
  EXPECT_LE(clean * 2, played) << "the rival seldom lands a shot";
}

}  // namespace
}  // namespace Qavo::Sniper

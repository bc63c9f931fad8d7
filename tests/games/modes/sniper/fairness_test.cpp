#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <set>

#include "battle/cameras/third_person_camera.h"
#include "battle/combat/hit_points_system.h"
#include "battle/match/local/bot_driver.h"
#include "battle/match/local/combatant.h"
#include "battle/match/local/local_master.h"
#include "battle/spawns/respawn_controller.h"
#include "battle/weapons/weapon_behavior.h"
#include "core/settings/clamper.h"
#include "core/settings/setting_name.h"
#include "core/settings/settings.h"
#include "drive/driver.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "games/modes/sniper/referee.h"
#include "games/modes/sniper/register.h"

namespace Qavo::Sniper {
namespace {

// How a player plays: how long they take to react to a rival they see, how often they move the mouse, how
// much of the aiming error one move mends and how much the hand adds, and whether they keep running from
// side to side.
struct Pilot {
  double reaction = 0;     // seconds from seeing the rival to the first move
  double aimEvery = 0.05;  // seconds between moves
  float steadiness = 1;
  float tremor = 0;  // of each move, as a share of its length, at random; the rest of the hand's error is
                     // a fixed one of about a third of the rival's chest at the back of the stage
  bool dodges = false;
  bool shoots = true;
  std::optional<int> camp;  // keeps the sights on this of the rival's places, and fires there now and then
};

struct Duel {
  int won = 0, lost = 0;
  int hits = 0;           // landed on the rival
  double firstDown = -1;  // seconds of play until the player was first knocked out
  double seconds = 0;     // of play
  size_t places = 0;      // at which the rival was seen
  Vec3 rivalStart{0};
};

// What a few duels came to, printed for whoever tunes the rival.
struct Series {
  int played = 0, won = 0, lost = 0, clean = 0, hits = 0, knockOuts = 0, knockedOut = 0;
  double seconds = 0;

  void Add(const Duel& duel) {
    ++played;
    won += duel.won > duel.lost;
    lost += duel.won < duel.lost;
    clean += duel.lost == 0;
    hits += duel.hits;
    knockOuts += duel.won;
    knockedOut += duel.lost;
    seconds += duel.seconds;
  }
  void Print(std::string_view what) const {
    std::cout << fmt::format(
        "[ figures  ] {}: won {} and lost {} of {}, {} without a knock-out against; "
        "knock-outs {} : {}, {} hits, {:.0f} s a duel\n",
        what, won, lost, played, clean, knockOuts, knockedOut, hits, seconds / std::max(played, 1));
  }
};

// The experience that reaches the fifth rank.
constexpr int kCaptain = 6000;

class FairnessTest : public ::testing::Test {
 protected:
  FairnessTest() { game.Run("until page Login\nwait 0.5\ntap WindowLogin/Enter\nuntil page Base\nwait 0.5"); }

  void Choose(int gun) { game.Run(fmt::format("tap Weapons/Gun[{0}]\ntap Weapons/Gun[{0}]", gun)); }
  // So that what each duel pays does not move the player on to the next rank.
  void HoldRank(int experience) { game.Run(fmt::format("set resources.experience {}", experience)); }

  static GamePhase Phase() { return Instance<LocalMaster>(StaticType::Master)->CurrentPhase(); }

  static bool Seen(const Combatant& rival) {
    return rival.IsAlive() && rival.Owner()->Active() &&
           !Physics::Linecast(Player()->Chest(), rival.Chest(), LayerMask::Of({"Default"}), Triggers::Ignore);
  }

  // Where the rival's chest is when he stands at each of his places, as the stage has them.
  static std::vector<Vec3> RivalPlaces() {
    std::vector<Vec3> places;
    for (const Spawn* place : Scene::FindComponents<Spawn>())
      if (place->team == Rival()->sync->team)
        places.push_back(place->Owner()->Position() + (Rival()->Chest() - Rival()->Owner()->Position()));
    return places;
  }

  // The aiming error towards a point, as a direction in the eye's own space.
  static Vec3 Error(Vec3 target) {
    const SceneObject* eye = Scene::FindComponent<ThirdPersonCamera>()->camera->Owner();
    return eye->ToLocalDirection(Normalized(target - eye->Position()));
  }

  void Look(Vec2 move) {
    game.Run(fmt::format("look {} {}", std::round(move.x * 800), std::round(-move.y * 800)));
  }

  // One duel, from the menu to the result, played with the mouse and keys.
  Duel Play(const Pilot& pilot) {
    game.Run("tap WindowMenu/Duel\nuntil page Battle");
    while (Phase() != GamePhase::Game) game.Frames();
    Duel duel;
    if (Rival()) duel.rivalStart = Rival()->Owner()->Position();
    const std::optional<Vec3> camp =
        pilot.camp ? std::optional(RivalPlaces().at(static_cast<size_t>(*pilot.camp))) : std::nullopt;
    const double start = Time::Now();
    double seenSince = -1, nextMove = 0, nextShot = 0;
    float rivalHealth = Rival()->hitPoints->HitPoints()->current;
    std::set<std::pair<int, int>> places;
    if (pilot.shoots) game.Run("keydown MouseRight");
    for (int step = 0; game.CurrentPage() == Page::Battle && Phase() != GamePhase::Result; ++step) {
      const Combatant* rival = Rival();
      if (rival && rival->IsAlive() && rival->Owner()->Active()) {
        const Vec3 at = rival->Owner()->Position();
        places.emplace(std::lround(at.x), std::lround(at.z));
      }
      if (rival) {
        const float health = rival->hitPoints->HitPoints()->current;
        duel.hits += health < std::exchange(rivalHealth, health);
      }
      if (duel.firstDown < 0 && rival && rival->frags > 0) duel.firstDown = Time::Now() - start;
      if (pilot.dodges && step % 40 == 0) game.Run(step % 80 ? "keyup D\nkeydown A" : "keyup A\nkeydown D");
      if (camp) {
        Look(Vec2(Error(*camp)));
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
      if (seenSince < 0) {
        seenSince = Time::Now();
        nextMove = seenSince + pilot.reaction;
      }
      if (Time::Now() >= nextMove) {
        const Vec2 error = Error(rival->Chest());
        std::normal_distribution<float> slip(0, pilot.tremor);
        Look(error * pilot.steadiness * Vec2(1 + slip(hand), 1 + slip(hand)) +
             Vec2(slip(hand), slip(hand)) * 0.002f);
        game.Frames(3);
        if (glm::length(Vec2(Error(Rival()->Chest()))) < 0.006f) game.Run("key MouseLeft 0.05");
        nextMove = Time::Now() + pilot.aimEvery;
        continue;
      }
      game.Frames(3);
    }
    duel.seconds = Time::Now() - start;
    duel.places = places.size();
    game.Run("keyup MouseRight\nkeyup A\nkeyup D\nexpect page Result");
    duel.won = Player()->frags;
    duel.lost = Rival()->frags;
    game.Run("wait 3\ntap WindowOutcome/Done\nuntil page Base\nwait 0.5");
    return duel;
  }

  // `rounds` duels with each weapon, at a rank that the pay does not change.
  Series PlaySeries(const Pilot& pilot, int rounds, int experience) {
    Series series;
    for (int round = 0; round < rounds; ++round)
      for (const int gun : {0, 1, 2, 3}) {
        HoldRank(experience);
        Choose(gun);
        series.Add(Play(pilot));
      }
    return series;
  }

  Drive::Driver game{{"sniper", &Register}};
  std::mt19937 hand{7};
};

// One who takes his time: a second to react, then a move of the mouse every third of a second that mends
// most of the error, none of them exact. He never dodges.
constexpr Pilot kNewcomer{.reaction = 1, .aimEvery = 0.35, .steadiness = 0.7f, .tremor = 0.25f};

// A newcomer who only looks on, or only runs, is given the time to read the keys, find the rival on the
// stage and look through the scope before the first knock-out: about eight seconds, with any weapon (the
// first rival's mercy gives 10.5 at the least). But who never answers wins nothing, and standing he loses at
// least three duels of four. The rival does not always start from one place, and changes place between his
// shots.
TEST_F(FairnessTest, ANewcomerHasTimeToFindHisFeet) {
  std::set<std::tuple<float, float, float>> starts;
  double earliest = 1e9;
  int lostStanding = 0;
  for (const bool dodges : {false, true})
    for (const int gun : {0, 1, 2, 3}) {
      Choose(gun);
      const Duel duel = Play({.dodges = dodges, .shoots = false});
      if (duel.firstDown >= 0) earliest = std::min(earliest, duel.firstDown);
      EXPECT_TRUE(duel.firstDown < 0 || duel.firstDown > 8) << gun << dodges << " down at " << duel.firstDown;
      EXPECT_EQ(duel.won, 0);
      lostStanding += !dodges && duel.lost > 0;
      EXPECT_GE(duel.places, 3) << gun << dodges;
      starts.emplace(duel.rivalStart.x, duel.rivalStart.y, duel.rivalStart.z);
    }
  std::cout << fmt::format("[ figures  ] the first knock-out of one who does not shoot: at {:.1f} s\n",
                           earliest);
  EXPECT_GE(lostStanding, 3);
  EXPECT_GE(starts.size(), 3);
}

// One who keeps his sights on one of the rival's places and fires there blindly, running to and fro, seldom
// wins: the rival comes back where nobody aims. Every place is tried with two weapons. First the camper shows
// that he hits the rival whenever the rival stands where he aims, or his losing would prove nothing. What he
// wins comes from a rival who happens to start where he aims, and a fresh deal of seeds gives 0 to 3 of 18,
// and always fewer than he loses; a rival who came back in the sights would give him most.
TEST_F(FairnessTest, CampingOnOnePlaceDoesNotWin) {
  game.Run("tap WindowMenu/Duel\nuntil page Battle");
  while (Phase() != GamePhase::Game) game.Frames();
  const std::vector<Vec3> places = RivalPlaces();
  ASSERT_GE(places.size(), 5);
  // He stands where he is put, and is not knocked out, so that every hit shows.
  Rival()->GetComponent<BotDriver>()->SetEnabled(false);
  Rival()->hitPoints->HitPoints()->current = 1e6;
  game.Run("keydown MouseRight");
  int hit = 0;
  for (const Vec3 place : places) {
    Rival()->Owner()->SetPosition(place - (Rival()->Chest() - Rival()->Owner()->Position()));
    // Two shots at most, since the weapon scatters a little; it may fire by itself while the sights rest on
    // him.
    const float before = Rival()->hitPoints->HitPoints()->current;
    for (int shot = 0; shot < 2 && Rival()->hitPoints->HitPoints()->current == before; ++shot) {
      if (Player()->weapon->Weapon().settings->Get(SettingName::Cage)->current < 1) game.Run("key R\nwait 3");
      for (int move = 0; move < 20; ++move) {
        Look(Vec2(Error(place)));
        game.Frames(2);
      }
      game.Run("key MouseLeft 0.05\nwait 2.5");
    }
    hit += Rival()->hitPoints->HitPoints()->current < before;
  }
  EXPECT_EQ(hit, std::ssize(places)) << "the camper misses a rival who stands where he aims";
  game.Run(
      "keyup MouseRight\nkey Escape\nuntil page ExitMenu\ntap WindowPause/Leave\nuntil page Base\nwait 0.5");

  Series series;
  for (size_t place = 0; place < places.size(); ++place)
    for (const int gun : {0, 2}) {
      HoldRank(0);
      Choose(gun);
      series.Add(Play({.dodges = true, .shoots = false, .camp = static_cast<int>(place)}));
    }
  series.Print("camping");
  EXPECT_LE(series.won * 4, series.played);
  EXPECT_GT(series.lost, series.won);
}

// A newcomer who aims steadily but late beats the first rival more often than not, since a player whose first
// duels end in defeat more often than in a win stops playing: nine of sixteen is the least he should see.
// He also deals more knock-outs than he takes, half as many again. A fresh deal of seeds gives 11 to 15 wins
// and 1.8 to 2.9 knock-outs for each one taken; a rival twice as sure of hand gives 6 to 11 and at most 1.3.
TEST_F(FairnessTest, ANewcomerWhoAimsSteadilyButLateBeatsTheFirstRival) {
  const Series series = PlaySeries(kNewcomer, 4, 0);
  series.Print("a newcomer at the first rank");
  EXPECT_GE(series.won, 9) << "of " << series.played;
  EXPECT_GE(series.knockOuts * 2, series.knockedOut * 3);
  EXPECT_GT(series.knockedOut, 0) << "the rival never lands a shot";
}

// The rival sharpens with the player's rank: by the fifth rank the same newcomer loses most duels (4 to 6 of
// 16 won, against 11 to 15 at the first), while one with quick, sure hands still wins a third at least (7 to
// 11), so that a good player goes on rising, but seldom without a knock-out against him (0 to 5 of 16). A
// rival who stays as he was fails the first bound.
TEST_F(FairnessTest, TheRivalSharpensWithRank) {
  const Series newcomer = PlaySeries(kNewcomer, 4, kCaptain);
  newcomer.Print("a newcomer at the fifth rank");
  EXPECT_LT(newcomer.won * 2, newcomer.played);

  const Series sure =
      PlaySeries({.reaction = 0.6, .aimEvery = 0.2, .steadiness = 0.8f, .tremor = 0.1f}, 4, kCaptain);
  sure.Print("a sure hand at the fifth rank");
  EXPECT_GE(sure.won * 3, sure.played);
  EXPECT_LE(sure.clean * 3, sure.played);
}

}  // namespace
}  // namespace Qavo::Sniper

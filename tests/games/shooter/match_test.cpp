#include <fstream>

#include "battle/bots/navigation.h"
#include "battle/combat/hit_points_system.h"
#include "battle/entities/shooter_services.h"
#include "battle/match/local/combatant.h"
#include "battle/match/local/local_connector.h"
#include "battle/match/local/local_master.h"
#include "battle/spawns/respawn_controller.h"
#include "battle/weapons/weapon_behavior.h"
#include "battle/weapons/weapon_types.h"
#include "core/formats/number_format.h"
#include "core/interfaces/localization.h"
#include "core/settings/clamper.h"
#include "core/settings/settings.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics3d/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh/material.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/widgets/rect.h"
#include "games/shooter/data/statistics.h"
#include "games/shooter/diffuse_changer.h"
#include "games/shooter/net_adapters.h"
#include "games/shooter/shooter_fixture.h"
#include "games/shooter/ui/match/feedback.h"
#include "games/shooter/ui/match/hud_panels.h"
#include "games/shooter/ui/match/indicators.h"
#include "games/shooter/ui/match/item_context.h"
#include "games/shooter/ui/match/kill_feed.h"
#include "games/shooter/ui/match/match_windows.h"
#include "games/shooter/ui/match/weapon_panels.h"
#include "games/shooter/ui/match/window_result.h"
#include "support/core_fixture.h"
#include "ui/game_state_handler.h"
#include "ui/main_camera.h"

namespace Qavo::Shooter {
namespace {

using Stat = StatisticParameter;

class MatchTest : public ShooterTest {
 protected:
  static LocalMaster& Master() { return *Instance<LocalMaster>(StaticType::Master); }
  static int Credits() { return Instance<IProfile>()->Credits(); }
  static float Counted(Stat parameter) {
    const StatisticItem* item = FindItem(*Instance<Statistics>()->itemsList, parameter);
    return item ? item->Value() : 0;
  }

  static const Combatant* NearestEnemy() {
    const Combatant& player = *Master().Player();
    const Combatant* nearest = nullptr;
    const auto distance = [&](const Combatant* unit) { return glm::distance(unit->Chest(), player.Chest()); };
    for (const Combatant* unit : Master().Combatants())
      if (unit->IsAlive() && Master().AreEnemies(player, *unit) &&
          (!nearest || distance(unit) < distance(nearest)))
        nearest = unit;
    return nearest;
  }

  // A few frames of play with mouse and keys: walks to the nearest enemy and, if `shooting`, fires once it is
  // seen.
  // `steadiness` is the share of the aiming error that one move of the mouse mends; `reaction` the seconds
  // from seeing an enemy to the first move of the aim towards it.
  void Hunt(bool shooting, float steadiness = 1) {
    if (shooting && !Master().Player()->IsAlive()) Hub::Send(Message::RespawnRequest);
    const Combatant* enemy = NearestEnemy();
    if (!enemy || !Master().Player()->IsAlive()) return game.Frames(10);
    const SceneObject& eye = *Instance<IMainCamera>()->GetCamera()->Owner();
    const Vec3 self = Master().Player()->Chest();
    const bool seen = !Physics::Linecast(self, enemy->Chest(), LayerMask::Of({"Default"}), Triggers::Ignore);
    if (!seen || enemy != sighted) seenSince = Time::Now();
    sighted = seen ? enemy : nullptr;
    if (seen && Time::Now() - seenSince < reaction) {
      game.Run("keyup W\nkeyup MouseLeft\nwait 0.05");
      return;
    }
    const std::vector<Vec3> path = NavMesh::FindPath(self, enemy->Chest());
    const Vec3 way = seen || path.size() < 2 ? enemy->Chest() - eye.Position()
                                             : Vec3(path[1].x - self.x, 0, path[1].z - self.z);
    const Vec3 goal = EulerAngles(LookRotation(way)), now = eye.WorldEuler();
    const Vec2 error{DeltaAngle(now.y, goal.y), DeltaAngle(now.x, goal.x)};
    game.Run(fmt::format("{} W\n{} MouseLeft\nlook {} {}", seen && shooting ? "keyup" : "keydown",
                         seen && shooting && glm::length(error) < 4 ? "keydown" : "keyup",
                         error.x * 3 * steadiness, error.y * 3 * steadiness));
    game.Frames(2);
  }

  double reaction = 0;
  const Combatant* sighted = nullptr;
  double seenSince = 0;

  template <class Done>
  void HuntUntil(bool shooting, Done done, float steadiness = 1) {
    while (!done() && Master().CurrentPhase() == GamePhase::Game) Hunt(shooting, steadiness);
    game.Run("keyup W\nkeyup MouseLeft");
  }
};

TEST_F(MatchTest, KillsDiesAndIsPaidOnceForEachOfTwoMatches) {
  Fight("Duet");
  HuntUntil(true, [] { return Counted(Stat::Frags) > 0; });
  game.Run("expect visible WindowBattleRankSystem/ItemFrag/On");
  // The nickname's tag shows as it was typed.
  game.Run("expect text Feed Recruit<b>");

  HuntUntil(false, [] { return !Master().Player()->IsAlive(); });
  // A match without teams has no table to head.
  // The death screen's buttons take the pointer, which the next life holds again for the aim.
  game.Run("wait 0.6\nexpect visible WindowResult/FreeHeading\nexpect hidden WindowResult/Heading");
  game.Run("expect pointer free\ntap WindowResult/Respawn\nuntil hidden WindowResult within 1");
  game.Run("until pointer held within 0.1");
  game.Run("expect text Hud/Health 100%\nkey Tab 0.2");
  EXPECT_GE(Counted(Stat::Deaths), 1);
  EXPECT_EQ(Credits(), 1'000'000);

  HuntUntil(true, [] { return false; });
  const int pay = static_cast<int>(Counted(Stat::Credits));
  EXPECT_GE(pay, 10'000 + 3'000 * Counted(Stat::Frags));
  EXPECT_EQ(Counted(Stat::Victories), 1) << "good aim beats the bots";
  game.Run(fmt::format("until visible ToShop\nwait 0.6\nexpect record resources.experience == {}",
                       Counted(Stat::Experience)));
  EXPECT_EQ(Credits(), 1'000'000 + pay);
  // Back in the hangar, a word says what the pill's new figure came from.
  game.Run(fmt::format(R"(expect text Toast/Plate/Text "The battle paid you {} cr and {} experience.")",
                       FormatCount(pay), FormatCount(static_cast<int64_t>(Counted(Stat::Experience)))));

  // Nothing of the first match counts in the second, in which the player only stands about.
  Fight("Solo");
  game.Run("until visible ToShop within 160");
  Restart();
  EXPECT_EQ(Credits(), 1'000'000 + pay + 10'000);
}

// A newcomer who only stands and looks about lasts the first ten seconds of play in every mode, on either
// map: the bots spare one who has just come in, so he has time to find his feet.
TEST_F(MatchTest, ANewcomerLastsTheFirstTenSeconds) {
  for (const char* mode : {"Solo", "Duet", "Squad"})
    for (int match = 0; match < 3; ++match) {
      Fight(mode);
      const double start = Time::Now();
      while (Master().Player()->IsAlive() && Time::Now() - start < 10) game.Frames(10);
      fmt::print("{} {}: {}\n", mode, match,
                 Master().Player()->IsAlive() ? "up after 10 s"
                                              : fmt::format("down at {:.1f} s", Time::Now() - start));
      EXPECT_TRUE(Master().Player()->IsAlive())
          << mode << " " << match << ": down at " << Time::Now() - start;
      Restart();
    }
}

// A newcomer who freezes under the fire of one bot at mid range has time to see where it comes from, turn and
// take cover or shoot back: three seconds at the least from the first hit to his fall, with every bot's
// weapon that reaches that far. Both stand in the open, so that the bot never loses sight of him: its bursts,
// pauses and aim alone decide. Over three deals of seeds the tuning gave the rifle 4.6 to 11 seconds and
// every other weapon seven or more, where the last one gave two.
TEST_F(MatchTest, OneBotAtMidRangeLeavesThreeSecondsToReact) {
  constexpr float kMidRange = 15;
  constexpr double kToReact = 3;
  Instance<LocalConnector>(StaticType::Connector)->bot.moves = false;
  Fight("Duet");
  Combatant& player = *Master().Player();
  std::vector<Combatant*> bots;
  for (Combatant* unit : Master().Combatants())
    if (unit != &player) bots.push_back(unit);
  int trials = 0;
  for (Combatant* shooter : bots) {
    if (shooter->weapon->Weapon().settings->Get(SettingName::Scope)->current < kMidRange) continue;
    if (!player.IsAlive()) Hub::Send(Message::RespawnRequest);
    for (Combatant* bot : bots) bot->Owner()->SetActive(bot == shooter);
    if (!shooter->IsAlive()) shooter->hitPoints->RespawnNow();
    const Vec3 self = player.Owner()->Position();
    std::optional<Vec3> spot;
    for (int degrees = 0; degrees < 360 && !spot; degrees += 10) {
      const Vec3 there = Instance<INavigation>()->GetPoint(self + Euler(0, static_cast<float>(degrees), 0) *
                                                                      kForward * kMidRange);
      if (std::abs(glm::distance(there, self) - kMidRange) < 1 &&
          !Physics::Linecast(there + kUp * 1.05f, player.Chest(), LayerMask::Of({"Default"}),
                             Triggers::Ignore))
        spot = there;
    }
    ASSERT_TRUE(spot) << "no open ground around " << self.x << ", " << self.z;
    shooter->Owner()->SetPosition(*spot);
    // The spare time of a fresh arrival is not what is measured here.
    player.inPlaySince = Time::Now() - 60;
    player.hitPoints->HitPoints()->Refresh();
    const double start = Time::Now();
    double firstHit = -1;
    while (player.IsAlive() && Time::Now() - start < 30) {
      game.Frames(3);
      if (firstHit < 0 && player.hitPoints->HitPoints()->current < 100) firstHit = Time::Now();
    }
    ASSERT_GE(firstHit, 0) << "a bot with " << shooter->weapon->Owner()->name << " never hit";
    const double lasted = player.IsAlive() ? Time::Now() - firstHit : player.woundedAt - firstHit;
    fmt::print("{}: first hit {:.1f} s after coming in sight, down {:.2f} s later\n",
               shooter->weapon->Owner()->name, firstHit - start, lasted);
    EXPECT_GE(lasted, kToReact) << shooter->weapon->Owner()->name;
    ++trials;
  }
  EXPECT_GE(trials, 3);
}

// A newcomer who aims steadily but late: half a second after an enemy comes into view he starts to turn, and
// each move of the mouse mends a fifth of his aim. Against bots of the first rank, in free-for-alls of six,
// he must win most of his first matches, five of eight at the least, or he has no reason to play the next;
// and each match must still be a fight, in which the bots knock him out at least once but not over and over:
// more than eight times in its two minutes is a hunt. Over three deals of seeds the tuning gave eight wins of
// eight and three to six knock-outs a match, so a fresh deal keeps inside the bounds, while a tuning whose
// bots win half the matches (as the last one did) or never hit fails them.
TEST_F(MatchTest, ASteadyButLateNewcomerWinsMostMatchesAndIsHitBack) {
  constexpr int kMatches = 8, kWinsAtLeast = 5, kDeathsAtMost = 8;
  reaction = 0.5;
  int won = 0;
  for (int match = 0; match < kMatches; ++match) {
    Fight("Duet");
    HuntUntil(
        true, [] { return false; }, 0.2f);
    const bool victory = Counted(Stat::Victories) > 0;
    const int deaths = static_cast<int>(Counted(Stat::Deaths)),
              frags = static_cast<int>(Counted(Stat::Frags));
    fmt::print("match {}: {}, {} knock-outs, knocked out {} times\n", match, victory ? "won" : "lost", frags,
               deaths);
    won += victory;
    EXPECT_GE(deaths, 1) << match << ": nobody hit back";
    EXPECT_LE(deaths, kDeathsAtMost) << match;
    game.Run("until visible ToShop within 30\nwait 0.6");
  }
  fmt::print("won {} of {}\n", won, kMatches);
  EXPECT_GE(won, kWinsAtLeast);
}

// Each row of a team's table counts its soldier's knock-outs, falls and returns to play.
TEST_F(MatchTest, ATeamTablesRowsCountKnockOutsFallsAndReturns) {
  Fight("Squad");
  Combatant& player = *Master().Player();
  player.frags = 3;
  player.deaths = 2;
  player.respawns = 1;
  game.Run("keydown Tab\nwait 0.3");
  const auto rows = Scene::FindComponents<ItemTeamPlayer>();
  EXPECT_EQ(rows.size(), Master().Combatants().size());
  const auto own = std::ranges::find_if(rows, [](const ItemTeamPlayer* row) {
    return row->higlighterBlue->Owner()->Active() || row->higlighterRed->Owner()->Active();
  });
  ASSERT_NE(own, rows.end());
  EXPECT_EQ((*own)->frags->text, "3");
  EXPECT_EQ((*own)->deaths->text, "2");
  EXPECT_EQ((*own)->respawns->text, "1");
  game.Run("keyup Tab");
}

// Getting back up, the player comes in where no enemy sees him whenever his side has such a point, and the
// bots he shot in his last life spare him for a while like everyone else.
TEST_F(MatchTest, ARespawnIsOutOfSightAndStartsClean) {
  Fight("Duet");
  Combatant& player = *Master().Player();
  const auto seen = [&](Vec3 chest) {
    return std::ranges::any_of(Master().Combatants(), [&](const Combatant* enemy) {
      return enemy != &player && enemy->IsAlive() &&
             !Physics::Linecast(enemy->Chest(), chest, LayerMask::Of({"Default"}), Triggers::Ignore);
    });
  };
  int hideable = 0;
  for (int life = 0; life < 8; ++life) {
    Combatant* shot = const_cast<Combatant*>(NearestEnemy());
    shot->lastAttacker = &player;
    player.Die();
    game.Run("wait 1");
    const auto points = Instance<IRespawnController>()->GetNear(
        player.sync->team, Vec3(0), std::numeric_limits<float>::max(), std::numeric_limits<int>::max());
    const bool hides = std::ranges::any_of(
        points, [&](const SceneObject* point) { return !seen(point->Position() + kUp * 1.05f); });
    Hub::Send(Message::RespawnRequest);
    ASSERT_TRUE(player.IsAlive());
    EXPECT_NE(shot->lastAttacker.Get(), &player);
    EXPECT_TRUE(!hides || !seen(player.Chest())) << life;
    hideable += hides;
  }
  EXPECT_GE(hideable, 4);
}

// Each hit of the player flashes on the crosshair: in one colour on the body, in another on the head, larger
// and in a third for a knock-out. A hit on him points the way it came from, for a moment.
TEST_F(MatchTest, HitsKnockOutsAndWoundsAreEachMarked) {
  Instance<LocalConnector>(StaticType::Connector)->bot.reaction = {99, 99};
  Fight("Duet");
  Combatant& player = *Master().Player();
  Combatant& bot = *const_cast<Combatant*>(NearestEnemy());
  const HitMarker& marker = *Find<HitMarker>();
  EXPECT_EQ(marker.image->color.a, 0);
  struct Case {
    ColliderType zone;
    float damage;
    Color color;
    float scale;
  };
  for (const auto& [zone, damage, color, scale] :
       {Case{ColliderType::Body, 10, marker.body, 1},
        {ColliderType::Head, 10, marker.head, 1},
        {ColliderType::Body, 500, marker.kill, marker.killScale}}) {
    bot.hitPoints->Damage(player.ID(), zone, damage);
    EXPECT_EQ(marker.image->color, color) << damage;
    EXPECT_FLOAT_EQ(marker.Owner()->LocalScale().x, scale);
    game.Wait(0.5);
    EXPECT_EQ(marker.image->color.a, 0);
  }
  EXPECT_FALSE(bot.IsAlive());

  Combatant& shooter = *const_cast<Combatant*>(NearestEnemy());
  const DamageDirection& pointer = *Find<DamageDirection>();
  const SceneObject& eye = *Instance<IMainCamera>()->GetCamera()->Owner();
  for (const float side : {1.f, -1.f, 0.f}) {
    const Vec3 way = side != 0 ? eye.Right() * side : -eye.Forward();
    shooter.Owner()->SetPosition(player.Owner()->Position() + Normalized(Vec3(way.x, 0, way.z)) * 8.f);
    player.hitPoints->Damage(shooter.ID(), ColliderType::Body, 5);
    game.Frames(2);
    EXPECT_GT(pointer.image->color.a, 0.9f) << side;
    EXPECT_NEAR(std::abs(DeltaAngle(pointer.Owner()->LocalEuler().z, side != 0 ? -90 * side : 180)), 0, 12)
        << side << ": " << pointer.Owner()->LocalEuler().z;
    game.Wait(2);
    EXPECT_EQ(pointer.image->color.a, 0);
  }
}

// Backed against a wall, the camera over the shoulder keeps clear of it and leaves the soldier's own body out
// of the picture, rather than show the inside of his helmet; in the open it goes back behind him.
TEST_F(MatchTest, TheCameraKeepsClearOfScenery) {
  Fight("Duet");
  const SceneObject& soldier = *Master().Player()->Owner();
  Camera& camera = *Instance<IMainCamera>()->GetCamera();
  const LayerMask own = LayerMask::Of({"LocalPlayer"}), scenery = LayerMask::Of({"Default"});
  const auto head = [&] { return soldier.Position() + kUp * 1.7f; };
  const auto shown = [&] { return (camera.cullingMask & own) != LayerMask{}; };
  game.Frames(30);
  EXPECT_GT(glm::distance(camera.Owner()->Position(), head()), 3.5f);
  EXPECT_TRUE(shown());

  for (const Vec3 wall : {Vec3{0, 1, -1.2f}, Vec3{2.05f, 1, -3.9f}}) {
    SceneObject* block = SceneObject::Create("Wall");
    block->SetLayer("Default");
    block->SetPosition(soldier.ToWorldPoint(wall));
    block->SetRotation(soldier.Rotation());
    block->AddComponent<BoxCollider>([](BoxCollider& box) { box.size = {1.2f, 5, 1.2f}; });
    game.Frames(40);
    SCOPED_TRACE(fmt::format("a wall at {}, {}", wall.x, wall.z));
    EXPECT_FALSE(Physics::CheckSphere(camera.Owner()->Position(), 0.25f, scenery, Triggers::Ignore));
    const bool near = glm::distance(camera.Owner()->Position(), head()) < 2;
    EXPECT_EQ(shown(), !near);
    if (wall.x == 0) EXPECT_TRUE(near) << "right behind him";
    DestroyNow(block);
  }
  game.Frames(150);
  EXPECT_GT(glm::distance(camera.Owner()->Position(), head()), 3.5f);
  EXPECT_TRUE(shown());
}

TEST_F(MatchTest, AwardsPayWholeUnitsOfAFinalResult) {
  struct Case {
    float shots, hits;
    bool isFinal;
    int experience, credits;
  };
  Instance<Awards>()->awards = {{100, 50, Stat::Frags, ""}, {2, 0, Stat::Accuracy, ""}};
  for (const Case& match : {Case{10, 4, true, 380, 150}, {0, 4, true, 300, 150}, {10, 4, false, 0, 0}}) {
    const int experience = Instance<IProfile>()->Expa(), credits = Credits();
    Master().Event(Message::GamePhase, {static_cast<int>(GamePhase::WaitingForStart)});
    for (const auto& [parameter, value] : {std::pair{Stat::Frags, 1.f},
                                           {Stat::Frags, 2.9f},
                                           {Stat::Shots, match.shots},
                                           {Stat::Hits, match.hits}})
      Master().Event(Message::StatisticUpdate, {parameter, value, true});
    Master().Event(Message::Result, {match.isFinal, BattleResult::Draw, ResultContext::CalculatedResult});
    EXPECT_EQ(Instance<IProfile>()->Expa() - experience, match.experience);
    EXPECT_EQ(Credits() - credits, match.credits);
  }
}

TEST_F(MatchTest, TheHudShowsWhatItIsTold) {
  game.Run(
      "tap ToGameMode\nwait 0.8\ntap Squad/Fight\nuntil visible PanelWaiting\nwait 4\nexpect text "
      "PanelWaiting/Count 12");
  // The rifle and the pistol, with their pictures from the bundle.
  const auto taken = Scene::FindComponents<ItemWeaponBattle>(Inactive::Include);
  EXPECT_EQ(std::ranges::count_if(taken,
                                  [](const ItemWeaponBattle* item) { return item->icon->sprite != nullptr; }),
            2);

  struct Health {
    float current, maximum, fill, veil;
    const char* text;
  };
  for (const Health& health :
       {Health{75.9f, 100, 0.75f, 0.241f, "75%"}, {-20, 100, 0, 1, "0%"}, {5, 0, 0, 0, "5%"}}) {
    Hub::Send(Message::ParameterChanged, {SettingName::HP, health.current, health.maximum});
    EXPECT_EQ(Find<PlayerParameter>()->valueCurrent->text, health.text);
    EXPECT_FLOAT_EQ(Find<PlayerParameter>()->filler->fillAmount, health.fill);
    EXPECT_NEAR(Find<PanelDamage>()->damageImage->color.a, health.veil, 1e-4);
  }

  Hub::Send(Message::AutoShotTimer, {Clamper(0, 0.125f, 1)});
  EXPECT_EQ(Find<PanelCrosshair>()->timerText->text, "{0.12}");
  Hub::Send(Message::FragUp, {0});
  Hub::Send(Message::Hit, {Vec3(0), 12.9f, Master().Player()->Owner()});
  game.Run("expect text Numbers 12\nuntil hidden ItemDamageContext within 1");

  // The rank line is written again in a language chosen during the match.
  const Text& level = *Find<WindowBattleRankSystem>()->level;
  EXPECT_EQ(level.text, "Level 0");
  Instance<ILocalization>()->SetSystemLanguage(SystemLanguage::Russian);
  EXPECT_EQ(level.text, "Уровень 0");
  Instance<ILocalization>()->SetSystemLanguage(SystemLanguage::English);

  // Tab's release leaves a death's table up.
  Hub::Send(Message::Result, {ResultContext::PlayerDead, true});
  Hub::Send(Message::Result, {false, ResultContext::TabPressed});
  game.Run("expect visible WindowResult/Respawn\nwait 0.6\nexpect visible WindowResult/Heading");
  game.Run("expect hidden WindowResult/FreeHeading");
}

TEST_F(MatchTest, TheDeathTablesButtonsFitTheirPlateAndClearTheHudAtEveryShape) {
  Fight("Solo");
  // A look at the table with Tab keeps the aim, so it offers no button: the stack stands in their place.
  game.Run(
      "keydown Tab\nwait 0.6\nexpect visible WindowSlots/Stack\nexpect hidden WindowResult/Leave\nkeyup Tab");
  Hub::Send(Message::Result, {ResultContext::PlayerDead, true});
  const auto area = [](const char* path) { return Rect::Of(Scene::Find(path))->ScreenArea(); };
  for (const char* size : {"1920x1080", "960x720", "1260x540", "600x1000", "480x480"}) {
    game.Run(fmt::format("size {}\nwait 0.6\nexpect visible WindowResult/Respawn", size));
    const Area plate = area("Tables/Strip/Items/Summary");
    for (const char* button :
         {"WindowResult/Safe/Tables/Buttons/Respawn", "WindowResult/Safe/Tables/Buttons/Leave"}) {
      const Area shown = area(button);
      EXPECT_GE(shown.x, plate.x - 0.5f) << size << " " << button;
      EXPECT_LE(shown.Max().x, plate.Max().x + 0.5f) << size << " " << button;
      for (const char* key : {"Safe/Fire", "Safe/Jump", "Safe/Reload", "Safe/Zoom", "Safe/Stick"})
        EXPECT_TRUE(shown.Intersection(area(key)).Empty()) << size << " " << button << " covers " << key;
    }
  }
}

// In a small window the teams' plates scroll; whichever side the player is on, his own team is the one shown.
TEST_F(MatchTest, ASmallWindowsTablesShowThePlayersOwnTeam) {
  Fight("Squad");
  game.Run("size 480x480\nwait 0.3");
  const auto shown = [](const char* path) {
    const Area area = Rect::Of(Scene::Find(path))->ScreenArea();
    return area.x >= -0.5f && area.Max().x <= Screen::Size().x + 0.5f;
  };
  for (const int team : {1, 0}) {
    Master().Player()->sync->team = team;
    Hub::Send(Message::Result, {ResultContext::PlayerDead, true});
    game.Run("wait 0.6");
    const auto [own, other] = team == 0 ? std::pair{"Tables/Strip/Items/Blue", "Tables/Strip/Items/Red"}
                                        : std::pair{"Tables/Strip/Items/Red", "Tables/Strip/Items/Blue"};
    EXPECT_TRUE(shown(own)) << team;
    EXPECT_FALSE(shown(other)) << team;
    Hub::Send(Message::Result, {false, ResultContext::PlayerDead});
    game.Run("wait 0.3");
  }
}

TEST_F(MatchTest, TwoFingersWalkAndLook) {
  game.Run(
      "tap ToGameMode\nwait 0.8\ntap Squad/Fight\nuntil visible PanelWaiting\nuntil hidden WindowMapLoading");
  const SceneObject& unit = *Master().Player()->Owner();
  const Vec3 start = unit.Position();
  const Vec2 stick = Vec2(Rect::Of(Scene::Find("Safe/Stick"))->WorldCenter()) + Vec2(0, 50),
             look = Screen::Size() * 0.6f;
  Input::Inject(InputEvent::FingerDown(stick, 0));
  game.Wait(0.6);
  EXPECT_GT(unit.Position().z, start.z + 1.5f);

  Input::Inject(InputEvent::FingerDown(look, 1));
  for (int step = 1; step <= 20; ++step) {
    game.Frames();
    Input::Inject(InputEvent::FingerMove(look + Vec2(step * 10, 0), 1));
  }
  game.Wait(0.2);
  EXPECT_GT(DeltaAngle(0, unit.WorldEuler().y), 20);
  Input::Inject(InputEvent::FingerUp(stick, 0));
  Input::Inject(InputEvent::FingerUp(look, 1));
  game.Frames(2);
}

TEST_F(MatchTest, AFingerFiresOnlyOnTheFireButton) {
  Fight("Squad");
  const Vec2 fire(Rect::Of(Scene::Find("Safe/Fire"))->WorldCenter());
  for (const auto& [point, shells] : {std::pair{Screen::Size() * 0.6f, "24/144"}, {fire, "23/144"}}) {
    Input::Inject(InputEvent::FingerDown(point, 0));
    game.Wait(0.05);
    Input::Inject(InputEvent::FingerUp(point, 0));
    game.Wait(0.3);
    EXPECT_EQ(Find<Ammunition>()->shells->text, shells);
  }
}

TEST_F(MatchTest, AFreeCursorFiresOnlyByAPressThatBeganInTheWorld) {
  Fight("Squad");
  game.Run("keydown \"Left Alt\"\nwait 0.1");
  for (const auto& [from, to, fires] : {std::tuple{"Stick", "0.6,0.5", false}, {"0.6,0.5", "Stick", true}}) {
    const std::string before = Find<Ammunition>()->shells->text;
    game.Run(fmt::format("drag {} {} 0.5\nwait 0.3", from, to));
    EXPECT_EQ(Find<Ammunition>()->shells->text != before, fires) << from;
  }
  game.Run("keyup \"Left Alt\"");
}

TEST_F(MatchTest, TheMenuHoldsTheMatchStillUntilThePlayerGoesBack) {
  Fight("Squad");
  const Text& clock = *Scene::Find("Info/Clock/Time")->GetComponent<Text>();
  const auto places = [] {
    std::vector<Vec3> all;
    for (const Combatant* unit : Master().Combatants()) all.push_back(unit->Owner()->Position());
    return all;
  };
  Time::SetScale(0.75f);  // a console's slow motion, which the match takes up again after the menu
  game.Run("wait 1.5\nkey Escape\nuntil page ExitMenu");
  const std::string stopped = clock.text;
  const auto where = places();
  const float health = Master().Player()->hitPoints->HitPoints()->current;
  // The settings and the exit question are parts of the menu.
  game.Run("wait 4\ntap ToSettings\nuntil page Settings\nwait 4\nkey Escape\nuntil page ExitMenu");
  game.Run("tap ToBase\nuntil page ApplyExit\nwait 4\ntap WindowApplyExit/Cancel\nuntil page ExitMenu");
  EXPECT_EQ(clock.text, stopped);
  EXPECT_EQ(places(), where);
  EXPECT_EQ(Master().Player()->hitPoints->HitPoints()->current, health);

  game.Run("key Escape\nuntil page Battle\nwait 2");
  EXPECT_NE(clock.text, stopped);
  EXPECT_EQ(Time::Scale(), 0.75f);
  Time::SetScale(1);
  game.Run("key Escape\nuntil page ExitMenu\ntap ToBase\nuntil page ApplyExit\ntap WindowApplyExit/Apply");
  game.Run("until page Base\nwait 2");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MatchTest, GoingAwayHoldsTheMatchStillUntilThePlayerResumes) {
  Fight("Squad");
  const Text& clock = *Scene::Find("Info/Clock/Time")->GetComponent<Text>();
  for (const auto& [leave, comeBack] : {std::pair{"minimise", "restore"}, {"focus off", "focus on"}}) {
    game.Run("wait 1.5");
    const float health = Master().Player()->hitPoints->HitPoints()->current;
    game.Run(fmt::format("{}\nuntil page ExitMenu within 0.1\nexpect pointer free", leave));
    const std::string stopped = clock.text;
    game.Run(fmt::format("wait 10\n{}\nwait 2\nexpect page ExitMenu", comeBack));
    EXPECT_EQ(clock.text, stopped) << leave;
    EXPECT_EQ(Master().Player()->hitPoints->HitPoints()->current, health) << leave;
    game.Run("key Escape\nuntil page Battle\nuntil pointer held within 0.1\nwait 2");
    EXPECT_NE(clock.text, stopped) << leave;
  }
}

// The log's colours belong on a terminal: the file that the player may send us reads as plain text.
TEST_F(MatchTest, TheLogFileCarriesNoMarkup) {
  EXPECT_NE(log.find("<color="), std::string::npos);  // what the game writes
  std::ifstream file(game.options.data + "/qavo.log");
  const std::string written{std::istreambuf_iterator<char>(file), {}};
  EXPECT_NE(written.find("Request page [Base]"), std::string::npos);
  EXPECT_EQ(written.find("<color"), std::string::npos);
  EXPECT_EQ(written.find("</color>"), std::string::npos);
}

TEST_F(MatchTest, TheKillFeedKeepsItsLatestLinesForAWhile) {
  auto* feed = Add<PanelBattleChat>([](PanelBattleChat&) {});
  const auto lines = [&] { return feed->Owner()->GetComponentsInChildren<ItemBattleChat>(); };
  for (int kill = 0; kill < 5; ++kill) {
    Hub::Send(Message::BattleMessageRequest, {std::to_string(kill), "<i>", "label_kill", "", kill});
    game.Wait(1);
  }
  ASSERT_EQ(lines().size(), 4u);
  EXPECT_EQ(lines().front()->performerText->PlainText(), "4");
  EXPECT_EQ(lines().front()->victimText->PlainText(), "<i>");
  game.Wait(3.5);
  EXPECT_EQ(lines().size(), 2u);
}

TEST_F(MatchTest, GrenadesAreCountedDown) {
  auto* counters = Add<InteractiveItemController>([](InteractiveItemController& panel) {
    panel.grenadeImage = Child<Image>(panel);
    panel.turretImage = Child<Image>(panel);
    panel.grenadeCount = Child<Text>(panel);
    panel.turretCount = Child<Text>(panel);
  });
  Hub::Send(Message::TurretUse, {0, 3, "", Scene::Find("UnitPoint")});
  EXPECT_EQ(counters->turretImage->color.g, 0);
  EXPECT_FALSE(Find<InteractiveTimer>());
  Hub::Send(Message::GrenadesUse, {3, 2, "", Scene::Find("UnitPoint")});
  EXPECT_EQ(counters->grenadeCount->text, "2");
  EXPECT_EQ(counters->grenadeImage->color.g, 1);
  game.Run(
      "expect text InteractiveTimer 2\nwait 1.1\nexpect text InteractiveTimer 1\nwait 1.1\nexpect hidden "
      "InteractiveTimer");
}

TEST_F(MatchTest, AUnitWearsTheTextureOfItsTeam) {
  auto* changer = Add<DiffuseChanger>([](DiffuseChanger& paint) {
    paint.renderers = {Scene::FindComponent<MeshRenderer>(), nullptr};
    paint.textures = {nullptr, Resources::Load<Texture>("Textures/ShopItems/Rifle")};
  });
  ASSERT_TRUE(changer->textures[1]);
  for (const int team : {1, 2, -1}) {
    changer->Reaction(Message::SetTeam, {team});
    EXPECT_EQ(changer->renderers[0]->OwnMaterial()->texture, changer->textures[1]) << team;
  }
}

TEST_F(MatchTest, ARemoteUnitsMovementIsRelayed) {
  auto* relay = Add<NET::AnimatorHandler>([](NET::AnimatorHandler&) {});
  Testing::Listener animator;
  relay->AddSubscriber(&animator);
  for (const auto& [length, speed] : {std::pair{0.05f, 0.f}, {1, 0.33f}, {3, 0.6f}}) {
    relay->Reaction(Message::Movement, {Vec3(length, 0, 0)});
    game.Frames();
    EXPECT_EQ(animator.heard.back(), Message::Movement);
    EXPECT_FLOAT_EQ(animator.last.Get<float>(), speed);
  }
  relay->Reaction(Message::WeaponUsed, {2});
  EXPECT_EQ(animator.last.Get<WeaponClass>(), WeaponClass::HandGun);
}

}  // namespace
}  // namespace Qavo::Shooter

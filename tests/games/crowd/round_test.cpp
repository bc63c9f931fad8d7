#include <gmock/gmock.h>

#include "battle/combat/crashable_object.h"
#include "battle/spawns/respawn_controller.h"
#include "core/interfaces/localization.h"
#include "engine/audio/audio_source.h"
#include "engine/physics3d/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "games/crowd/crowd_fixture.h"
#include "games/crowd/round/attacker.h"
#include "games/crowd/round/customizer_crowd.h"
#include "games/crowd/round/field_bonuses.h"
#include "games/crowd/round/town.h"
#include "games/crowd/round/unit_gift.h"
#include "games/crowd/ui/pointers.h"
#include "services/effects/ieffects.h"
#include "support/core_fixture.h"
#include "ui/main_camera.h"

namespace Qavo::Crowd {
namespace {

class Round : public CrowdGame {
 protected:
  using CrowdGame::CrowdGame;

  // Moves a crowd's leader so that the point its name plate follows will be seen at that screen point, once
  // its model has caught up with it.
  static void ShowAt(PlayerCrowd& crowd, Vec2 screen) {
    const Ray ray = Instance<IMainCamera>()->GetCamera()->ScreenPointToRay(screen);
    const Vec3 seen = ray.At((crowd.root->Position().y - ray.origin.y) / ray.direction.y);
    const Vec3 shift = seen - crowd.root->Position();
    crowd.Owner()->SetPosition(crowd.Owner()->Position() + Vec3(shift.x, 0, shift.z));
  }

  static const ItemContextPlayer& PlateOf(const PlayerCrowd& crowd) {
    const auto plates = Scene::FindComponents<ItemContextPlayer>();
    return **std::ranges::find(plates, crowd.Owner()->name,
                               [](const ItemContextPlayer* plate) { return plate->Owner()->name; });
  }

  // The name plates' rectangle on the screen, and the pixels of one of its units.
  static std::pair<Area, float> PlatesArea() {
    const Rect& panel = *Rect::Of(Scene::FindComponent<PanelContextPlayers>()->Owner());
    return {panel.ScreenArea(), panel.ScreenArea().h / panel.Size().y};
  }

  static std::vector<PlayerCrowd*> Bots() {
    std::vector<PlayerCrowd*> bots;
    for (PlayerCrowd* crowd : Manager().GetPlayers())
      if (!crowd->isMine) bots.push_back(crowd);
    return bots;
  }
  // Lays a bonus under the player's leader, and gives it time to be taken.
  void Take(const std::string& bonus) {
    Instantiate(Resources::LoadTemplate("Prefabs/Bonuses/" + bonus), OwnCrowd()->Owner()->Position(), Quat());
    game.Frames(5);
  }

  // All but what the services pool.
  static void Tally(const SceneObject& object, std::map<std::string, int>& byName) {
    if (object.GetComponent<IEffects>() || object.GetComponent<AudioSource>()) return;
    ++byName[object.name];
    for (const SceneObject* child : object.Children()) Tally(*child, byName);
  }

  // Gives the player's final place, or 0 after a knock-out.
  int PlayByAutopilot(int seconds) {
    Manager().timer = seconds;
    game.Run("tap Play");
    Autopilot pilot;
    int place = 0;
    for (int frame = 0; game.CurrentPage() != Page::Result && frame < (seconds + 1) * 60; ++frame) {
      if (game.CurrentPage() == Page::Respawn) return 0;
      if (OwnCrowd()) place = OwnCrowd()->Position();
      pilot.Steer();
      game.Frames();
    }
    EXPECT_EQ(game.CurrentPage(), Page::Result);
    return place;
  }
};

TEST_F(Round, OnlyALargerCrowdStealsAndNeverThroughAShield) {
  StartQuietRound(1);
  PlayerCrowd &own = *OwnCrowd(), &bot = Bot(1);
  Grow(bot, own.Count());
  const auto steal = [&](bool attack) {
    return own.recruiter->SetMine(bot.Followers().back()->colliderInfo, attack);
  };
  EXPECT_FALSE(steal(true)) << "equals";
  Grow(own, bot.Count() + 1);
  EXPECT_FALSE(steal(false)) << "the recruiting sphere takes only neutrals";
  bot.shield = true;
  EXPECT_FALSE(steal(true));
  bot.shield = false;

  const AI* stolen = bot.Followers().back();
  const SceneObject* freed = stolen->mainTarget;
  EXPECT_TRUE(steal(true));
  EXPECT_EQ(own.Count(), 9);
  EXPECT_EQ(bot.Count(), 6);
  EXPECT_EQ(Counters::Get("longs.steals.session"), 1);
  EXPECT_EQ(CustomizerCrowd::Of(*stolen->colliderInfo)->material,
            CustomizerCrowd::Of(*own.colliderInfo)->material);
  EXPECT_EQ(bot.recruiter->SetMine(NewNeutral(), false), freed);
}

TEST_F(Round, AFollowerKnocksOutALoneLeaderButALeaderDoesNot) {
  StartQuietRound(2);
  PlayerCrowd &own = *OwnCrowd(), &bot = Bot(1);
  game.Wait(0.3);
  Collider& touched = *Attacker::Of(*bot.colliderInfo)->GetCollider();
  Attacker::Of(*own.colliderInfo)->OnTriggerEnter(touched);
  EXPECT_FALSE(bot.isDead);

  Attacker::Of(*own.Followers().front()->colliderInfo)->OnTriggerEnter(touched);
  EXPECT_TRUE(bot.isDead);
  EXPECT_EQ(own.Count(), 8) << "the body joins";
  EXPECT_EQ(Dispatcher().WalkerCount(), 6 + 2 + 10) << "ten neutrals appear";
  EXPECT_EQ(bot.Position(), 3);
  EXPECT_EQ(Counters::Get("longs.kills"), 1);
  game.Run(
      "wait 0.3\nexpect text Informer/Top \"You knocked out\"\nexpect text Kills \"1\"\nuntil page Battle "
      "within 2");
}

TEST_F(Round, AKnockedOutHunterStaysAFollowerWhenItsPreyChanges) {
  StartQuietRound(2);
  PlayerCrowd &hunter = Bot(1), &prey = Bot(2);
  Grow(hunter, 3);
  AI& brain = *hunter.controller->GetAI();
  brain.Search(true);
  OwnCrowd()->recruiter->SetMine(hunter.colliderInfo, true);
  brain.enabled = true;
  Grow(prey, 5);
  game.Wait(0.5);
  EXPECT_EQ(brain.action, AIAction::Follow);
  EXPECT_GT(glm::dot(hunter.controller->axis,
                     Normalized(brain.mainTarget->Position() - hunter.Owner()->Position())),
            0.9f);
}

// Caught among seasoned bots: the crowd that took the leader would lead it, and the camera that follows it,
// out of the town while "You are out!" is up. Whether a bot catches a player who runs about is the town's
// dice, so the largest bot crowd takes his followers and then one of its own touches his lone leader, as in
// any catch; the bot then walks on after the town's walkers, whatever the deal.
TEST(KnockOut, ThePlayerWatchesTheTownWhereHeFell) {
  Drive::Driver game({"crowd", &Register}, {.seed = 5});
  game.Run(
      "until page PrivatePolicy\nwait 0.4\ntap Agree\nuntil page Congratulation\nwait 0.4\n"
      "tap WindowSkinUnlocked/Ok\nuntil page DailyBonus\nwait 0.4\ntap WindowDaily/Get\nuntil page Base\n"
      "wait 0.3\nset resources.experience 14500\nuntil page LevelUp\nwait 0.4\ntap WindowRankUp/Ok\n"
      "until page Base\nrestart\nuntil page Base\nwait 0.3\ntap Play\nwait 8");
  PlayerCrowd* own = OwnCrowd();
  ASSERT_TRUE(own);
  PlayerCrowd* hunter = nullptr;
  for (PlayerCrowd* crowd : Manager().GetPlayers()) {
    if (crowd != own && !crowd->isDead && (!hunter || crowd->Count() > hunter->Count())) hunter = crowd;
  }
  ASSERT_TRUE(hunter);
  own->shield = hunter->shield = false;
  for (int tries = 0; !own->Followers().empty(); ++tries) {
    ASSERT_LT(tries, 1000);
    hunter->recruiter->SetMine(own->Followers().back()->colliderInfo, true);
  }
  Attacker::Of(*hunter->Followers().front()->colliderInfo)
      ->OnTriggerEnter(*Attacker::Of(*own->colliderInfo)->GetCollider());
  game.Run("until page Respawn within 3");
  const SceneObject& camera = *Instance<IMainCamera>()->Transform();
  const Vec3 fell = camera.Position();
  game.Wait(60);
  EXPECT_LT(glm::distance(camera.Position(), fell), 5.f);
  EXPECT_GT(glm::distance(hunter->Owner()->Position(), fell), 20.f) << "the crowd that took him walks on";
}

TEST_F(Round, TheClockCountsEverySecondAndGivesItsNotices) {
  std::vector<int> seconds, notices;
  Testing::Listener hub;
  hub.onReaction = [&] {
    if (hub.heard.back() == Message::Timer) seconds.push_back(Int(hub.last));
    if (hub.heard.back() == Message::SetPage && hub.last.Get<Page>() == Page::TimeInformer)
      notices.push_back(std::stoi(Str(hub.last)));
  };
  Hub::Subscribe(&hub);
  StartQuietRound(0);
  game.Run("until page Result within 121");
  ASSERT_EQ(seconds.size(), 120u);
  EXPECT_EQ(seconds.front(), 119);
  EXPECT_EQ(seconds.back(), 0);
  EXPECT_THAT(notices, testing::ElementsAre(60, 30, 10, 3, 2, 1));
}

TEST_F(Round, BotsThatArriveLeaveThePlayersCountersAlone) {
  StartQuietRound(3);
  EXPECT_EQ(Counters::Get("longs.recruits.session"), 6);
}

TEST_F(Round, NoTwoCrowdsOfARoundShareAName) {
  const std::vector<std::string> names{"Ant", "Bee", "Cod", "Doe", "Eel", "Fox"};
  Dispatcher().nicks = names;
  StartQuietRound(6);
  std::vector<std::string> worn;
  for (const PlayerCrowd* crowd : Manager().GetPlayers())
    if (!crowd->isMine) worn.push_back(crowd->nick);
  EXPECT_THAT(worn, testing::UnorderedElementsAreArray(names));
}

TEST_F(Round, WhatStandsBetweenTheCameraAndTheCrowdFadesAndComesBack) {
  StartQuietRound(1);
  SceneObject* leader = OwnCrowd()->Owner();
  const Vec3 towards = -Instance<IMainCamera>()->Transform()->Forward();
  MeshRenderer* tree = nullptr;
  // The trees are the town's only capsules.
  for (CapsuleCollider* trunk : Scene::FindComponents<CapsuleCollider>()) {
    if ((tree = trunk->Owner()->GetComponent<MeshRenderer>())) break;
  }
  ASSERT_TRUE(tree);
  const Vec3 behind = tree->Owner()->Position() - Vec3(towards.x, 0, towards.z) * 4.f;
  leader->SetPosition({behind.x, leader->Position().y, behind.z});
  game.Frames(30);
  EXPECT_LT(tree->color.a, 0.5f);
  leader->SetPosition(leader->Position() + Vec3(40, 0, 40));
  game.Frames(30);
  EXPECT_EQ(tree->color.a, 1);
  // A template that gives the crowd no radius still looks along the line, and the frame ends.
  Scene::FindComponent<SeeThrough>()->radius = 0;
  leader->SetPosition({behind.x, leader->Position().y, behind.z});
  game.Frames(30);
  EXPECT_LT(tree->color.a, 1);
}

TEST_F(Round, NamePlatesWaitingAtAnEdgeStandApart) {
  StartQuietRound(6);
  const Vec3 from = OwnCrowd()->Owner()->Position();
  const SceneObject& camera = *Instance<IMainCamera>()->GetCamera()->Owner();
  const Vec3 right = Normalized(Vec3(camera.Right().x, 0, camera.Right().z));
  const Vec3 ahead = Normalized(Vec3(camera.Forward().x, 0, camera.Forward().z));
  // Alone, the plates of each three would wait at one spot: at the right edge, and in the top left corner.
  const std::array<Vec3, 6> places{from + right * 40.f + ahead * 20.f, from + right * 43.f + ahead * 21.f,
                                   from + right * 46.f + ahead * 22.f, from - right * 60.f + ahead * 60.f,
                                   from - right * 63.f + ahead * 62.f, from - right * 66.f + ahead * 64.f};
  int bot = 0;
  for (PlayerCrowd* crowd : Manager().GetPlayers()) {
    if (crowd->isMine) continue;
    for (SceneObject* leader : {crowd->Owner(), crowd->root->Parent()}) {
      leader->SetPosition({places.at(bot).x, leader->Position().y, places.at(bot).z});
    }
    ++bot;
  }
  game.Frames(3);
  std::vector<Area> plates;
  for (const ItemContextPlayer* plate : Scene::FindComponents<ItemContextPlayer>()) {
    if (plate->Owner()->name != OwnCrowd()->Owner()->name) plates.push_back(plate->GetRect()->ScreenArea());
  }
  ASSERT_EQ(plates.size(), 6u);
  const Area screen = Rect::Of(Scene::FindComponent<PanelContextPlayers>()->Owner())->ScreenArea();
  for (size_t i = 0; i < plates.size(); ++i) {
    EXPECT_EQ(plates[i].Intersection(screen), plates[i]) << i;
    for (size_t j = i + 1; j < plates.size(); ++j)
      EXPECT_TRUE(plates[i].Intersection(plates[j]).Empty()) << i << " " << j;
  }
}

TEST_F(Round, NamePlatesAtAnEdgeKeepClearOfOneStandingNearIt) {
  StartQuietRound(3);
  const auto [screen, unit] = PlatesArea();
  const std::vector<PlayerCrowd*> bots = Bots();
  ASSERT_EQ(bots.size(), 3u);
  // One crowd is seen just inside the left edge; two wait beyond it, one at its height and one a little
  // above.
  const float height = screen.y + screen.h * 0.45f;
  ShowAt(*bots[0], {screen.x + 110 * unit, height});
  ShowAt(*bots[1], {screen.x - 300 * unit, height});
  ShowAt(*bots[2], {screen.x - 300 * unit, height + 40 * unit});
  game.Wait(2);
  const ItemContextPlayer& standing = PlateOf(*bots[0]);
  ASSERT_TRUE(standing.nick->Owner()->Active());
  const Area plate = standing.GetRect()->ScreenArea();
  // The name as drawn, centred in its rectangle.
  Area nick = standing.nick->GetRect().ScreenArea();
  const float words = *standing.nick->ContentSize(0) * nick.w / standing.nick->GetRect().Width();
  nick = {nick.Center().x - words / 2, nick.y, words, nick.h};
  const Area covered = Area::Between(glm::min(plate.Min(), nick.Min()), glm::max(plate.Max(), nick.Max()));
  const Area first = PlateOf(*bots[1]).GetRect()->ScreenArea(),
             second = PlateOf(*bots[2]).GetRect()->ScreenArea();
  EXPECT_FALSE(PlateOf(*bots[1]).nick->Owner()->Active());
  for (const Area& waiting : {first, second}) {
    EXPECT_LT(waiting.x, plate.x) << "at the edge";
    EXPECT_TRUE(waiting.Intersection(covered).Empty());
    EXPECT_EQ(waiting.Intersection(screen), waiting);
  }
  EXPECT_TRUE(first.Intersection(second).Empty());
}

TEST_F(Round, NamePlatesInACornerPointPastEachOther) {
  StartQuietRound(3);
  const auto [screen, unit] = PlatesArea();
  const std::vector<PlayerCrowd*> bots = Bots();
  // Far below the lower left corner, so that all three wait there with their arrows pointing down.
  for (int i = 0; i < 3; ++i) ShowAt(*bots[i], {screen.x - 60 * unit, screen.y - (900 + 40 * i) * unit});
  game.Wait(2);
  for (const PlayerCrowd* bot : bots) {
    const ItemContextPlayer& plate = PlateOf(*bot);
    const Vec2 arrow = plate.directionalArrow->GetRect().ScreenArea().Center();
    for (const PlayerCrowd* other : bots) {
      if (other != bot) EXPECT_FALSE(PlateOf(*other).GetRect()->ScreenArea().Contains(arrow)) << bot->nick;
    }
  }
}

TEST_F(Round, ThePlayersPlateIsDrawnOverTheBotsPlates) {
  StartQuietRound(3);
  const auto drawnLast = [&] {
    const int own = PlateOf(*OwnCrowd()).Owner()->SiblingIndex();
    for (const PlayerCrowd* bot : Bots()) {
      if (PlateOf(*bot).Owner()->SiblingIndex() > own) return false;
    }
    return true;
  };
  EXPECT_TRUE(drawnLast());
  // A bot that comes back gets a new plate, which is drawn under the player's too.
  Hub::Send(Message::Connected, {Bots().front()});
  game.Frames(2);
  EXPECT_TRUE(drawnLast());
}

// A window far wider than the round's column.
class WideRound : public Round {
 protected:
  WideRound() : Round(Drive::Options{.size = Resolution{2400, 800}}) {}
};

TEST_F(WideRound, NamePlatesFollowCrowdsOutToTheWindowsEdges) {
  StartQuietRound(5);
  game.Wait(3);  // for the camera to settle
  const Area frame = Screen::Frame();
  ASSERT_LT(frame.w * 3, Screen::WindowSize().x);
  const float unit = PlatesArea().second;
  // In screen pixels, from the column's lower left corner.
  const float left = -frame.x, right = Screen::WindowSize().x - frame.x, height = frame.h * 0.45f;
  const std::vector<PlayerCrowd*> bots = Bots();
  ShowAt(*bots[0], {right - 300, height});  // in view, well right of the column
  ShowAt(*bots[1], {right + 300, height});  // beyond the window's right edge
  ShowAt(*bots[2], {left - 300, height});   // and beyond its left
  // Near the top, where the gauges are over the column but not beside it.
  ShowAt(*bots[3], {left + 300, frame.h - 120});
  ShowAt(*bots[4], {frame.w / 2 + 100, frame.h - 120});
  game.Wait(2);
  const ItemContextPlayer& besideGauges = PlateOf(*bots[3]);
  EXPECT_TRUE(besideGauges.nick->Owner()->Active());
  EXPECT_NEAR(besideGauges.GetRect()->ScreenArea().Center().x, left + 300, 2);
  EXPECT_LE(besideGauges.nick->GetRect().ScreenArea().Max().y, frame.h);
  const ItemContextPlayer& belowGauges = PlateOf(*bots[4]);
  EXPECT_FALSE(belowGauges.nick->Owner()->Active());
  EXPECT_LE(belowGauges.GetRect()->ScreenArea().Max().y, frame.h - 330 * unit);
  const ItemContextPlayer& seen = PlateOf(*bots[0]);
  EXPECT_TRUE(seen.nick->Owner()->Active());
  EXPECT_NEAR(seen.GetRect()->ScreenArea().Center().x, right - 300, 2);
  const Area atRight = PlateOf(*bots[1]).GetRect()->ScreenArea();
  const Area atLeft = PlateOf(*bots[2]).GetRect()->ScreenArea();
  EXPECT_GT(atRight.x, right - 150);
  EXPECT_LE(atRight.Max().x, right);
  EXPECT_LT(atLeft.Max().x, left + 150);
  EXPECT_GE(atLeft.x, left);
}

TEST_F(WideRound, APlateAtTheTopGlidesDownToTheGaugesAsItNearsTheColumn) {
  StartQuietRound(1);
  game.Wait(3);
  const Area frame = Screen::Frame();
  const float unit = PlatesArea().second;
  PlayerCrowd& bot = *Bots().front();
  const ItemContextPlayer& plate = PlateOf(bot);
  // Over the top, from well left of the column to its middle, the plate waiting at the top all the way.
  std::optional<Vec2> last;
  float lowest = std::numeric_limits<float>::infinity(), highest = -lowest;
  for (float x = -frame.x + 300; x <= frame.w / 2; x += 25) {
    ShowAt(bot, {x, frame.h - 5});
    game.Wait(last ? 0.3 : 2);
    ASSERT_FALSE(plate.nick->Owner()->Active()) << x;
    const Vec2 at = plate.GetRect()->ScreenArea().Min();
    if (last) EXPECT_LE(std::abs(at.y - last->y), std::abs(at.x - last->x) + 1) << x;
    last = at;
    lowest = std::min(lowest, at.y);
    highest = std::max(highest, at.y);
  }
  EXPECT_GT(highest - lowest, 250 * unit) << "from beside the gauges to below them";
}

TEST_F(Round, BotsAreNamedInThePlayersLanguage) {
  Instance<ILocalization>()->SetSystemLanguage(SystemLanguage::Russian);
  StartQuietRound(3);
  for (const PlayerCrowd* crowd : Manager().GetPlayers()) {
    if (!crowd->isMine) EXPECT_TRUE(static_cast<unsigned char>(crowd->nick.at(0)) >= 0xD0) << crowd->nick;
  }
}

TEST_F(Round, EachBonusDoesItsWorkForItsTime) {
  StartQuietRound(0);
  PlayerCrowd& own = *OwnCrowd();
  game.Wait(0.3);
  Take("Speed");
  EXPECT_EQ(own.Followers().front()->pController->Speed(), 12) << "twice the walk";
  Take("Radius");
  EXPECT_EQ(own.recruiter->collider->radius, 16);
  Take("Magnet");
  EXPECT_EQ(own.recruiter->collider->radius, 24);
  Take("Gold");
  EXPECT_EQ(Gold(), 175);
  Take("Double");
  Take("PlusTen");
  EXPECT_EQ(own.Count(), 17) << "those who were spawned bring nobody along";
  own.recruiter->SetMine(NewNeutral(), false);
  EXPECT_EQ(Dispatcher().WalkerCount(), 18);

  game.Wait(6);
  Take("Speed");
  Take("Shield");
  game.Wait(7);
  EXPECT_EQ(own.controller->Speed(), 12) << "taken again, it started over";
  EXPECT_TRUE(own.shield);
  EXPECT_EQ(own.recruiter->collider->radius, 8);
  game.Wait(3.5);
  EXPECT_EQ(own.controller->Speed(), 6);
  EXPECT_FALSE(own.shield);
  EXPECT_EQ(own.Report().stats->at("bonus"), 7) << "with the start shield";
  game.Run("expect hidden Bonuses/Picture");
}

TEST_F(Round, StatuettesCountOnlyForThePlayerAndUnlockTheirSkin) {
  const DataUnitGift frog = Manager().dataUnitGifts.front();
  StartQuietRound(1);
  game.Wait(0.3);
  for (PlayerCrowd* taker : {OwnCrowd(), &Bot(1), OwnCrowd(), OwnCrowd()}) {
    EXPECT_FALSE(frog.DataUnit()->Available(&Profile()));
    SceneObject* gift =
        Instantiate(Resources::LoadTemplate("Prefabs/Gifts/unit_gift"), taker->Owner()->Position(), Quat());
    gift->GetComponent<UnitGift>()->Init(frog);
    EXPECT_TRUE(gift->Find("Podium/label_rare")->ActiveSelf());
    game.Frames(4);
    EXPECT_FALSE(gift->Active());
  }
  game.Run("expect text Informer/Top \"Frog statuettes: 3 of 3\"");
  EXPECT_TRUE(frog.DataUnit()->Available(&Profile()));
}

TEST_F(Round, OnlyALargeCrowdOverturnsACarAndTheTownIsMendedAfterwards) {
  StartQuietRound(0);
  const ColliderInfo& car = *Scene::Find("C3/Car")->GetComponent<ColliderInfo>();
  const auto& wreck = *car.GetComponent<CrashableObject>();
  for (const int size : {25, 26}) {
    Grow(*OwnCrowd(), size);
    game.Wait(0.3);
    for (int touch = 0; touch < 11; ++touch)
      Attacker::Of(*OwnCrowd()->colliderInfo)->OnTriggerEnter(*car.collider);
    EXPECT_EQ(wreck.crashed, size == 26);
  }
  EXPECT_EQ(OwnCrowd()->Report().stats->at("car"), 1);
  Hub::Send(Message::ToHangar);
  EXPECT_FALSE(wreck.crashed);
}

TEST_F(Round, EndingDuringSetUpBringsNoMoreBots) {
  Hub::Send(Message::ToBattle);
  while (Manager().GetPlayers().size() < 3) game.Frames();
  Hub::Send(Message::ToHangar);
  game.Wait(1);
  EXPECT_TRUE(Manager().GetPlayers().empty());
  EXPECT_EQ(Dispatcher().WalkerCount(), 0);
}

// The bonuses that nobody took go with the round, however it ended: played out after a pause (the window
// minimised and restored, and the player stays), or with the player knocked out.
TEST_F(Round, TheMenuIsCleanAfterARoundThatWasPaused) {
  Manager().timer = 25;
  game.Run(
      "tap Play\nwait 12\nminimise\nuntil page ExitMenu within 0.1\nwait 2\nrestore\ntap WindowLeave/Stay\n"
      "until page Battle");
  ASSERT_FALSE(Scene::FindComponents<BonusCrowd>().empty());
  while (game.CurrentPage() != Page::Result && game.CurrentPage() != Page::Respawn) game.Frames();
  game.Run(game.CurrentPage() == Page::Result ? "wait 0.4\ntap WindowResult/Collect"
                                              : "wait 0.4\ntap WindowKnockedOut/Ok");
  BackToMenu();
  EXPECT_THAT(Scene::FindComponents<BonusCrowd>(), testing::IsEmpty());
  EXPECT_EQ(Manager().GetNearBonus(Vec3(0)), nullptr);
}

TEST_F(Round, ATownWithoutSpawnPointsStillRunsToItsEnd) {
  for (Spawn* point : Scene::FindComponents<Spawn>()) DestroyNow(point);
  Manager().timer = 1;
  game.Run("tap Play\nuntil page Result within 2");
}

TEST_F(Round, ThreeInARowLeaveNothingBehind) {
  // No new rank, skin or prompt must come between the rounds.
  Profile().resources->Get("resources.experience")->Set(1e6);
  Profile().bools->Get("bools.rateUs")->Set(true);
  for (DataUnitCrowd* skin : Profile().units->Records()) skin->show = true;
  BackToMenu();
  const auto objectsAfterRound = [this](int seconds) {
    PlayByAutopilot(seconds);
    game.Run("wait 0.4\ntap WindowResult/Collect\nuntil page Base\nwait 0.3");
    std::map<std::string, int> byName;
    for (const SceneObject* root : Scene::Roots()) Tally(*root, byName);
    return byName;
  };
  // The first menu also holds the rows of the windows that a first launch shows.
  const auto objects = objectsAfterRound(0);
  for (int round = 1; round <= 3; ++round) EXPECT_THAT(objectsAfterRound(5), testing::ContainerEq(objects));
}

}  // namespace
}  // namespace Qavo::Crowd

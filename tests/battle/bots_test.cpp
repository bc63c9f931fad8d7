/*
 * Runs bots in the yard and bot dispatchers against a made-up room. In the first half a brain is
 * given queued actions, game time passes, and its unit's place is compared with the goal.
 * Searching for a new target is replaced by a counter, so a bot that has lost its target or run
 * out of time shows it as a number. In the second half the room records the bots announced and
 * spawned, and the tests send it the events of a match.
 */
#include "battle/bots/ai.h"
#include "battle/bots/match_dispatchers.h"
#include "battle/match/match_services.h"
#include "battle/units_arena.h"
#include "services/ways/ways_container.h"

namespace Qavo {
namespace {

// Stands in for the real search and notes its own end.
class CountingBrain : public AI {
 public:
  using AI::AI;
  // Counts the call, and is true each time since the count is then at least 1.
  bool Search(bool) override { return ++searches > 0; }
  void OnDestroyed() override { ended = true; }

  int searches = 0;
  bool ended = false;
};

class Bots : public UnitsArena {
 protected:
  // Every test of this fixture starts in the yard.
  Bots() { EnterYard(); }

  // The returned pointer keeps the brain alive for the test, which reads it even after the unit is
  // destroyed.
  static Shared<CountingBrain> Bot(Vec3 position) {
    SceneObject* unit = Place("Units/Walker", position);
    const auto brain = std::make_shared<CountingBrain>(unit);
    unit->GetComponent<PController>()->SetAI(brain);
    return brain;
  }
  static float Gap(const AI& bot, Vec3 point) { return glm::length(Flat(bot.unit->Position() - point)); }
};

TEST_F(Bots, AFollowerKeepsItsDistanceAndSearchesOnceItsTargetIsGone) {
  const auto bot = Bot({0, 0, -30});
  SceneObject* leader = Place("Units/Walker");
  bot->SetOwner(leader->GetComponent<PController>());
  bot->SetAttackDistance(3);
  // A time of -1 sets no limit: after 11.5 seconds the bot still follows and has not searched.
  bot->AddAction(AIStatus::Calmness, ActionsFactory::CreateFollow(leader, bot.get(), -1));
  game.Wait(0.5);
  EXPECT_FALSE(bot->collider->Enabled()) << "far behind, nothing holds it up";
  game.Wait(11);
  EXPECT_TRUE(bot->collider->Enabled());
  // It comes to rest a little inside its attack distance of 3, with its collider on again.
  EXPECT_NEAR(Gap(*bot, leader->Position()), 2.6, 0.5);
  EXPECT_NEAR(bot->unit->Position().y, 0, 0.1);
  EXPECT_EQ(bot->searches, 0);

  Destroy(leader);
  game.Wait(0.6);
  EXPECT_EQ(bot->searches, 1);

  bot->SetOwner(nullptr);
  EXPECT_EQ(bot->pController->Speed(), 2);
  Destroy(bot->unit);
  game.Frames();
  EXPECT_TRUE(bot->ended);
}

TEST_F(Bots, AnAlarmHoldsABrainUntilItIsClearedAndALeaderWithoutPathsGoesStraight) {
  // Swaps the yard's navigation for one without any data, so no path can be found. The old one
  // must go at once, before the new one is made.
  DestroyNow(dynamic_cast<Component*>(Instance<INavigation>()));
  Testing::FromJson(R"({"NavigationSystemAStar": {}})");
  SceneObject* flag = SceneObject::Create("Flag");
  const auto bot = Bot({0, 0, -15});
  bot->main = true;
  bot->SetAttackDistance(2);
  const auto follow = [&] {
    bot->AddAction(AIStatus::Calmness, ActionsFactory::CreateFollow(flag, bot.get(), -1));
  };
  // The alarm is queued first and holds back the follow behind it, so after a second the bot is
  // still 15 away.
  bot->AddAction(AIStatus::Calmness, std::make_shared<Alarm>());
  follow();
  game.Wait(1);
  EXPECT_NEAR(Gap(*bot, Vec3(0)), 15, 0.01);

  // Clearing drops the waiting follow along with the alarm, so it has to be added again.
  bot->ClearActions();
  follow();
  EXPECT_TRUE(Until([&] { return Gap(*bot, Vec3(0)) < 2; }, 3));
}

TEST_F(Bots, TheAutoSpawnerCountsDownEveryTenSeconds) {
  const auto* spawner = AIAutoSpawner::Create(SceneObject::Create("Spawner"));
  // Ticks at 10 and 20 seconds bring the count from 5 to 3. By 65 seconds there has been time for
  // six ticks, and the count must stop at 0 and not go below.
  game.Wait(25);
  EXPECT_EQ(spawner->count, 3);
  game.Wait(40);
  EXPECT_EQ(spawner->count, 0);
}

TEST_F(Bots, ALeaderFindsItsWayRoundAWallThatStopsAFollower) {
  const Vec3 goal{22, 0, 8};
  SceneObject* flag = SceneObject::Create("Flag");
  flag->SetPosition(goal);
  const auto leader = Bot({20, 0, -8}), follower = Bot({22, 0, -8});
  // Being main is what makes this one look for a path. The follower heads straight for the flag
  // and is held by the wall.
  leader->main = true;
  for (const auto& bot : {leader, follower}) {
    bot->SetAttackDistance(1);
    bot->AddAction(AIStatus::Calmness, ActionsFactory::CreateFollow(flag, bot.get(), 8));
  }
  // The follow lasts 8 seconds. The leader has at most 6 to arrive, so the follower has not
  // searched yet, and the next 6 seconds cover the moment its time runs out.
  EXPECT_TRUE(Until([&] { return Gap(*leader, goal) < 1.2f; }, 6));
  EXPECT_LT(follower->unit->Position().z, -1);
  EXPECT_EQ(follower->searches, 0);
  EXPECT_TRUE(Until([&] { return follower->searches == 1; }, 6)) << "its time runs out";
}

TEST_F(Bots, MovementsRunInOrderEachOnAPathOfItsOwn) {
  // The path round the wall has more corners than the brain holds at once.
  const std::vector<Vec3> stops{{22, 0, 4}, {22, 0, 12}, {20, 0, -4}};
  const auto bot = Bot({22, 0, -4});
  // Kept here so that each action's end can still be read once the brain is done with it.
  std::vector<Shared<AIActionBase>> actions;
  for (const Vec3 stop : stops) {
    actions.push_back(ActionsFactory::CreateAction({AIAction::Movement, stop, 0.25f, bot}));
    bot->AddAction(AIStatus::Calmness, actions.back());
  }
  // The bot is measured as soon as each action ends, so movements run out of order would find it
  // at the wrong stop.
  for (size_t i = 0; i < stops.size(); ++i) {
    ASSERT_TRUE(Until([&] { return actions[i]->ended; }, 8)) << i;
    EXPECT_LT(Gap(*bot, stops[i]), 0.4f) << i;
  }
}

TEST_F(Bots, APatrolGoesRoundOrToAndFroFromTheNearestPoint) {
  Way* way = Instance<IWays>()->GetByIndex(0);
  // C is the point nearest to the start. A cycle goes on from D to A, while to and fro turns back
  // at D and again at A.
  for (const auto& [mode, expected] :
       {std::pair{PatrolMode::Cycle, "CDABCD"}, {PatrolMode::PingPong, "CDCBAB"}}) {
    way->mode = mode;
    const auto bot = Bot({-30, 0, 6});
    bot->unit->AddComponent<AISettings>()->wayIndex = 0;
    std::string visited;
    const auto done = [&] {
      for (const Waypoint* point : way->Waypoints()) {
        // This runs again and again while the bot is near a point, so a letter equal to the last
        // one is not added. Six letters are enough to show both turns.
        if (Gap(*bot, point->position) < 0.5f && !visited.ends_with(point->Owner()->name))
          visited += point->Owner()->name;
      }
      return visited.size() == 6;
    };
    EXPECT_TRUE(Until(done, 60));
    EXPECT_EQ(visited, expected);
    Destroy(bot->unit);
  }
}

// A room that counts announced bots as players.
class Room : public StaticBehaviour, public IConnector {
 public:
  StaticType ServiceKey() const override { return kKey; }
  bool IsMaster() const override { return true; }
  int MaxPlayersCount() const override { return 10; }
  int PlayersCount() const override { return players; }
  // The dispatcher announces a bot through this call, which takes up one more place in the room.
  void CheckOnStart() override { ++players; }
  SceneObject* SpawnWithTeam(bool, const std::string&) override {
    spawned.push_back(Testing::FromJson(R"({"name": "Bot", "SimpleController": {}})"));
    return spawned.back();
  }

  int players = 4;
  std::vector<SceneObject*> spawned;
};

using Dispatchers = UnitsTest;

TEST_F(Dispatchers, TheRoomFillsFasterAsTheStartNears) {
  Room* room = Add<Room>();
  auto* dispatcher = Add<AIDispacther>();
  // The room begins with 4 of 10 places taken. Bots bring it to 6, 7 and then 10 at 5, 4 and 3
  // seconds, so at 1 second there is no place left and the count stays at 6.
  for (const auto& [secondsLeft, bots] : {std::pair{11, 0}, {5, 2}, {4, 3}, {3, 6}, {1, 6}}) {
    dispatcher->Reaction(Message::NetMessageReceive, {NetEvent::PrepareToStartBattle, secondsLeft});
    EXPECT_EQ(dispatcher->CurrentBots(), bots) << secondsLeft;
  }
  EXPECT_EQ(room->players, 10);
}

TEST_F(Dispatchers, BotsSpawnOneByOneInEveryMatchUntilItIsLeft) {
  Room* room = Add<Room>();
  auto* dispatcher = Add<AIDispacther>();
  Testing::Frames();
  for (int match = 0; match < 2; ++match) {
    // The first match's bots raised the number of players, so it is set back for the second.
    room->players = 4;
    room->spawned.clear();
    room->Event(Message::JoinRoom);
    Testing::RunFor(10.1f);
    EXPECT_EQ(dispatcher->CurrentBots(), 1);
    dispatcher->Reaction(Message::NetMessageReceive, {NetEvent::PrepareToStartBattle, 1});
    // The first level is no battle, and the battle is reported twice. Still only two bots may be
    // spawned.
    for (const bool isBattle : {false, true, true}) dispatcher->Reaction(Message::LevelLoaded, {isBattle});
    Testing::RunFor(3.1f);
    EXPECT_EQ(room->spawned.size(), 2u);
    room->Event(Message::Disconnect);
    // Long enough for more bots to come if leaving the room had not stopped the dispatcher.
    Testing::RunFor(20);
    EXPECT_EQ(room->spawned.size(), 2u);
    EXPECT_EQ(dispatcher->CurrentBots(), 0);
  }
}

TEST_F(Dispatchers, ADuelGetsItsSnipersWithTheRoom) {
  Room* room = Add<Room>();
  Add<AIDispatcherSniperDuel>();
  Testing::Frames();
  room->Event(Message::CreateRoom);
  // No frame has run since the event, so all five must be spawned within it. The test stops here
  // otherwise, as the first one is read next.
  ASSERT_EQ(room->spawned.size(), 5u);
  EXPECT_TRUE(room->spawned[0]->name.ends_with("[AI]"));
  EXPECT_EQ(Layers::Name(room->spawned[0]->Layer()), "RemotePlayer");
}

}  // namespace
}  // namespace Qavo

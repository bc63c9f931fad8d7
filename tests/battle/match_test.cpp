/*
 * Plays complete matches against bots and checks phases, scores, statistics, and how bots move and
 * choose their targets. Tests begin with Join, DuelWithADummy or Begin, place the units by hand,
 * and then let the game run until something happens or a time limit passes. What the interface
 * would show is read from hub, and what the match counts from referee. BotMoves lets the bots walk
 * but keeps them from shooting, so a unit's death cannot cut its observations short.
 */
#include "battle/combat/damageable_object.h"
#include "battle/combat/hp_processors.h"
#include "battle/weapons/weapon_behavior.h"
#include "engine/physics3d/physics.h"
#include "match_fixture.h"

namespace Qavo {

namespace {

TEST_F(MatchTest, RunsThroughItsPhasesUnderEachRuleSetInARow) {
  // TeamDeathmatch runs twice in a row, so teams or units left over from a finished match would
  // spoil the counts of the next.
  for (const Rules rules :
       {Rules::TeamDeathmatch, Rules::TeamDeathmatch, Rules::Deathmatch, Rules::BattleRoyale}) {
    SCOPED_TRACE(NameOf(rules));
    Join(rules, 4, 2);
    ASSERT_TRUE(UntilPhase(GamePhase::Game, 3.1));
    EXPECT_EQ(Master().Combatants().size(), 4u);
    EXPECT_EQ(Connector().PlayersCount(), 4);
    // Three of the four units get a highlighter: all but the player.
    EXPECT_EQ(hub.Count(Message::HighlighlerCreated), 3);
    const auto& teams = Instance<IGameRules>()->Teams();
    EXPECT_EQ(teams.size(), rules == Rules::TeamDeathmatch ? 2u : 0u);
    for (const auto& [id, team] : teams) EXPECT_EQ(team.players.size(), 2u);

    game.Run("until page Base within 6");
    game.Frames(3);
    EXPECT_EQ(hub.Of(Message::Annoncement), (Texts{"label_WaitingForStart", "label_Game", "label_Result"}));
    // Waiting, play and result, in that order. The list is exact because Join emptied the recorder
    // for this match.
    EXPECT_EQ(referee.Of(Message::GamePhase), (Texts{"3", "1", "2"}));
    EXPECT_EQ(referee.Count(Message::Result), 1);
    EXPECT_EQ(Scene::Name(), "Hangar");
    // Inactive units are searched too, so one that was merely switched off would be found.
    EXPECT_FALSE(Scene::FindComponent<Combatant>(Inactive::Include));
  }
}

TEST_F(MatchTest, LeavingStopsTheClockAndTheArrivalsAndPaysNothing) {
  Join(Rules::TeamDeathmatch, 10, 2);
  Hub::Send(Message::Disconnect);
  // Ten seconds is longer than the count-down of 3 and the game of 2 together, so a clock still
  // running would have reported further phases.
  game.Wait(10);
  EXPECT_EQ(referee.Of(Message::GamePhase), Texts{"3"});
  EXPECT_EQ(referee.Count(Message::Result), 0);
  EXPECT_FALSE(Scene::FindComponent<Combatant>(Inactive::Include));
  Join(Rules::TeamDeathmatch, 2, 2);
  ASSERT_TRUE(UntilPhase(GamePhase::Game, 3.1));
  // The first room was meant for ten. A late arrival from it would push this count above 2.
  EXPECT_EQ(Master().Combatants().size(), 2u);
}

TEST_F(MatchTest, AUnitThatGoesInMidMatchIsAnnouncedAndLeavesItsTeam) {
  Combatant& bot = DuelWithADummy();
  // A copy, because the unit is gone by the time its name is compared.
  const std::string nick = bot.Label();
  const auto* handler = bot.Owner()->AddComponent<HitPointsSystemHandler>();
  EXPECT_EQ(std::tuple(handler->IsMine(), handler->Team(), handler->OwnerID()),
            std::tuple(false, 1, bot.ID()));

  Destroy(bot.Owner());
  game.Frames(2);
  // The two spaces enclose an empty second name, where a kill message has its victim.
  EXPECT_TRUE(hub.Of(Message::BattleMessageRequest).back().starts_with(nick + "  label_disconnected"));
  // The team itself stays in the list, with no players.
  EXPECT_TRUE(Instance<IGameRules>()->Teams().at(1).players.empty());
  EXPECT_EQ(Master().Combatants().size(), 1u);
}

TEST_F(MatchTest, ThePlayerFiresOnlyInPlayAndWinsByBeatingABot) {
  Combatant& bot = DuelWithADummy();
  for (int round = 1; round <= 2; ++round) {
    // Put back for each round, so that the second duel does not depend on where the bot respawned.
    bot.Owner()->SetPosition({0, 0, -9});
    LookAt(bot.Chest());
    game.Run("keydown MouseLeft");
    ASSERT_TRUE(Until([&] { return !bot.IsAlive(); }, 4)) << "a respawned bot can be hit again";
    game.Run("keyup MouseLeft");
    EXPECT_EQ(hub.Of(Message::SetTeamScore).back(), fmt::format("0 {}", round));
    // In the second round the wait still runs, but the bot need not return.
    ASSERT_TRUE(Until([&] { return bot.IsAlive(); }, 7.1) || round == 2);
  }
  EXPECT_EQ(Counted(StatisticParameter::Frags), 2);
  // Two kills of a bot with 100 hit points each.
  EXPECT_EQ(Counted(StatisticParameter::Damage), 200);
  EXPECT_EQ(Counted(StatisticParameter::Shots), hub.Count(Message::Shot));
  EXPECT_EQ(Counted(StatisticParameter::Hits), hub.Count(Message::Hit));
  EXPECT_EQ(hub.Of(Message::FragUp), (Texts{"1", "2"}));
  ASSERT_TRUE(UntilPhase(GamePhase::Result, 20));
  EXPECT_EQ(referee.Of(Message::Result), Texts{"true Victory CalculatedResult"});
}

TEST_F(MatchTest, ABotWalksRoundTheScreenAndKillsAPlayerWhoComesBack) {
  Join(Rules::Deathmatch, 2, 90);
  ASSERT_TRUE(Until([] { return !Player().IsAlive(); }, 40));
  // The trigger is pulled while the player is dead, and no shot may be counted.
  game.Run("key MouseLeft 0.5");
  EXPECT_EQ(Counted(StatisticParameter::Shots), 0);
  EXPECT_EQ(Counted(StatisticParameter::Deaths), 1);
  EXPECT_EQ(Master().Outcome(), BattleResult::Defeat);

  Hub::Send(Message::RespawnRequest);
  // Checked without running a frame: the request brings the player back before Send returns.
  ASSERT_TRUE(Player().IsAlive());
  const Vec3 spawn = Player().Owner()->Position();
  game.Run("key W 0.5\nkey MouseLeft 0.2");
  EXPECT_GT(glm::distance(Player().Owner()->Position(), spawn), 1);
  EXPECT_GT(Counted(StatisticParameter::Shots), 0);
  ASSERT_TRUE(Until([] { return !Player().IsAlive(); }, 40));

  // The respawn would close the result window.
  Instance<GameRules>()->Processor()->waitTime = 9;
  Instance<GameRules>()->Processor()->OnEndGame();
  // Eight seconds is more than the 7.1 in which a bot had to be back on its feet in the test
  // above, yet less than the waitTime of 9.
  game.Wait(8);
  EXPECT_FALSE(Player().IsAlive());
}

// Bots that hold their fire, so that only their feet are watched.
class BotMoves : public MatchTest {
 protected:
  // True if nothing on the Default layer cuts the line between the two chests; trigger volumes do
  // not block the view.
  static bool Seen(const Combatant& from, const Combatant& unit) {
    return !Physics::Linecast(from.Chest(), unit.Chest(), LayerMask::Of({"Default"}), Triggers::Ignore);
  }
  // The game begins with the player and the bot where they are put.
  Combatant& Begin(Rules rules, int players) {
    // A reaction time beyond the game's 90 seconds keeps the bots from firing, while their
    // movement is left on.
    Connector().bot.reaction = {99, 99};
    Join(rules, players, 90);
    EXPECT_TRUE(UntilPhase(GamePhase::Game, 3.1));
    return *Master().Combatants().at(1);
  }
};

// Seen from afar, a bot weaves on its way in. Hit, it steps out of sight behind the screen's end, and a
// moment later comes out again.
TEST_F(BotMoves, ABotWeavesOnItsWayInAndTakesCoverWhenHit) {
  Combatant& bot = Begin(Rules::Deathmatch, 2);
  Player().Owner()->SetPosition({0, 0, -9});
  // About 22.7 from the player, so the bot has more than 5 to cover before the loop stops at 17.
  bot.Owner()->SetPosition({17, 0, -24});
  game.Frames(2);
  const Vec3 start = bot.Owner()->Position(), line = Normalized(Flat(Player().Chest() - bot.Chest()));
  float aside = 0;
  while (glm::distance(bot.Chest(), Player().Chest()) > 17 && Time::Now() < 30) {
    game.Frames();
    const Vec3 gone = Flat(bot.Owner()->Position() - start);
    // Taking away the part of the path that lies along the line leaves the sideways part. With
    // line (0, 0, 1) and gone (0.9, 0, 3), that is 0.9.
    aside = std::max(aside, glm::length(gone - line * glm::dot(gone, line)));
  }
  EXPECT_GT(aside, 0.8f);

  bot.Owner()->SetPosition({17, 0, 1});
  game.Frames(2);
  ASSERT_TRUE(Seen(Player(), bot));
  bot.hitPoints->Damage(Player().ID(), ColliderType::Body, 10);
  EXPECT_TRUE(Until([&] { return !Seen(Player(), bot); }, 2));
  EXPECT_LT(glm::distance(bot.Owner()->Position(), Vec3(17, 0, 1)), 6);
  EXPECT_TRUE(Until([&] { return Seen(Player(), bot); }, 6)) << "it comes back to fight";
}

// Within range it strafes to and fro rather than stand still.
TEST_F(BotMoves, ABotStrafesWithinRange) {
  Combatant& bot = Begin(Rules::Deathmatch, 2);
  Player().Owner()->SetPosition({0, 0, -9});
  bot.Owner()->SetPosition({0, 0, -19});
  int moving = 0, frames = 0, turns = 0;
  Vec3 last = bot.Owner()->Position(), step{0};
  for (const double end = Time::Now() + 8; Time::Now() < end; ++frames) {
    game.Frames();
    const Vec3 now = bot.Owner()->Position(), gone = Flat(now - last);
    // Smaller movements count as standing still and do not replace step, so a turn is noticed even
    // after a pause.
    if (glm::length(gone) > 0.02f) {
      ++moving;
      // A step against the last one makes the dot product negative: 0.1 and then -0.1 along x give
      // -0.01, one turn. The first step is compared with zero and adds none.
      turns += glm::dot(gone, step) < 0;
      step = gone;
    }
    last = now;
  }
  EXPECT_GT(moving, frames * 3 / 4);
  EXPECT_GE(turns, 4) << "to and fro";
}

// Three bots who see the player and one of his side a little farther off do not all go for the player.
TEST_F(BotMoves, BotsShareTheirEnemiesOut) {
  Begin(Rules::TeamDeathmatch, 6);
  std::vector<Combatant*> friends, enemies;
  for (Combatant* unit : Master().Combatants())
    if (unit != &Player()) (Master().AreEnemies(Player(), *unit) ? enemies : friends).push_back(unit);
  // Six players make two sides of three, so the player has two friends and faces three enemies.
  ASSERT_EQ(enemies.size(), 3u);
  ASSERT_EQ(friends.size(), 2u);
  Player().Owner()->SetPosition({0, 0, -10});
  for (int i = 0; i < 2; ++i) {
    // The friends stand at either side, some 13.6 from the middle enemy, while the player is 7
    // from it. Choosing by distance alone would send all three bots at the player.
    friends[i]->Owner()->SetPosition({i ? 8.f : -8.f, 0, -14});
    friends[i]->GetComponent<BotDriver>()->skill.moves = false;
  }
  for (int i = 0; i < 3; ++i) enemies[i]->Owner()->SetPosition({2.f * static_cast<float>(i - 1), 0, -3});
  // Gives the bots time to choose their targets before the frames are counted.
  game.Wait(3);
  int ganged = 0;
  for (const double end = Time::Now() + 6; Time::Now() < end;) {
    game.Frames();
    // Adds 1 for a frame in which all three aim at the player. Two of them doing so is allowed.
    ganged += std::ranges::all_of(
        enemies, [](const Combatant* unit) { return unit->GetComponent<BotDriver>()->Enemy() == &Player(); });
  }
  EXPECT_EQ(ganged, 0);
}

TEST_F(MatchTest, AnEnemyUnderTheCrosshairIsHighlightedAndShotAtAfterASecondOfZoom) {
  Combatant& bot = DuelWithADummy();
  bot.Owner()->SetPosition({0, 0, -9});
  LookAt(bot.Chest());
  EXPECT_TRUE(bot.IsOn());
  // Only the zoom button is held. Nothing is fired at 0.9 seconds, and by 1.2 the weapon has shot
  // and hit without the trigger.
  game.Run("keydown MouseRight\nwait 0.9");
  EXPECT_EQ(hub.Count(Message::Shot), 0);
  game.Run("wait 0.3\nkeyup MouseRight");
  EXPECT_GT(hub.Count(Message::Hit), 0);
  LookAt({20, 1, -9});
  EXPECT_FALSE(bot.IsOn());
}

TEST_F(MatchTest, ADuelsBotComesWithTheRoomAndShootsFromWhereItStands) {
  // The dispatcher set up by the fixture has to go first, so that the sniper duel's own one takes
  // its place.
  DestroyNow(Instance<Component>(StaticType::AIDispatcher)->Owner());
  Testing::FromJson(R"({"AIDispatcherSniperDuel": {"maxBotsCount": 1}})");
  game.Frames();
  Connector().createsRoom = true;
  Connector().bot.moves = false;
  Join(Rules::Deathmatch, 2, 60);
  // Join returns during the count-down, so the bot must already be there before play begins.
  ASSERT_EQ(Master().Combatants().size(), 2u);
  const SceneObject* bot = Master().Combatants()[1]->Owner();
  const Vec3 stand = bot->Position();
  Player().Owner()->SetPosition({0, 0, 5});
  EXPECT_TRUE(Until([] { return !Player().IsAlive(); }, 40));
  EXPECT_LT(glm::distance(bot->Position(), stand), 0.1f);
}

TEST_F(MatchTest, OneShotAtASoldiersHeadIsEnough) {
  Combatant& bot = DuelWithADummy();
  bot.Owner()->SetPosition({0, 0, -9});
  // Aims at the pivot and not at Chest(), so that the single bullet strikes the head.
  LookAt(bot.Pivot()->Position());
  game.Run("key MouseLeft 0.05");
  EXPECT_EQ(hub.Count(Message::Shot), 1);
  EXPECT_FALSE(bot.IsAlive());
}

TEST_F(MatchTest, TheRemoteProcessorLeavesTheDamageToTheMaster) {
  Combatant& bot = DuelWithADummy();
  bot.hitPoints->SetProcessor(std::make_shared<RemoteHPSystemProcessor>());
  Settings hit;
  hit.Set(SettingName::Damage, {7.5f, 7.5f, 7.5f});
  // Both performers send the same 7.5. Applying just the player's gives 92.5; applying both would
  // give 85.
  for (const int performer : {Player().ID(), bot.ID()})
    bot.hitPoints->Process(performer, nullptr, hit, Vec3(0), 0);
  EXPECT_EQ(bot.hitPoints->HitPoints()->current, 92.5f) << "only the player's hits are reported";
}

TEST_F(MatchTest, ADeadlyPropKillsByTouchOrAboveItsSpeedAndScoresForNobody) {
  Combatant& bot = DuelWithADummy();
  auto* prop =
      Testing::FromJson(
          R"({"position": [0, 50, 0], "Rigidbody": {}, "SettingsContainer": {"settings": {"Speed": 5}},
    "DamageableObject": {"damageType": "DynamicCollision", "container": ".", "rigidbody": "."}})")
          ->GetComponent<DamageableObject>();
  // The limit itself is harmless: at 5 the bot lives, at 5.1 it dies. The slower hit has to come
  // first, as the bot is not revived in between.
  for (const float speed : {5.f, 5.1f}) {
    prop->rigidbody->velocity = kRight * speed;
    // The prop hangs far overhead, so the contact is handed to it directly.
    prop->CheckCollision(*bot.GetComponent<Collider>());
    EXPECT_EQ(bot.IsAlive(), speed == 5);
  }
  Testing::FromJson(
      R"({"position": [0, 1, -15], "BoxCollider": {"isTrigger": true, "size": 2}, "DamageableObject": {"damageType": "StaticCollision"}})");
  game.Run("key W 1");
  EXPECT_FALSE(Player().IsAlive());
  // Covers both deaths, the bot's by the fast prop and the player's by walking into the trigger
  // box.
  EXPECT_EQ(hub.Count(Message::SetTeamScore), 0);
}

}  // namespace

}  // namespace Qavo

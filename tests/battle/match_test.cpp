#include "battle/combat/damageable_object.h"
#include "battle/combat/hp_processors.h"
#include "battle/weapons/weapon_behavior.h"
#include "match_fixture.h"

namespace Qavo {

namespace {

TEST_F(MatchTest, RunsThroughItsPhasesUnderEachRuleSetInARow) {
  for (const Rules rules :
       {Rules::TeamDeathmatch, Rules::TeamDeathmatch, Rules::Deathmatch, Rules::BattleRoyale}) {
    SCOPED_TRACE(NameOf(rules));
    Join(rules, 4, 2);
    ASSERT_TRUE(UntilPhase(GamePhase::Game, 3.1));
    EXPECT_EQ(Master().Combatants().size(), 4u);
    EXPECT_EQ(Connector().PlayersCount(), 4);
    EXPECT_EQ(hub.Count(Message::HighlighlerCreated), 3);
    const auto& teams = Instance<IGameRules>()->Teams();
    EXPECT_EQ(teams.size(), rules == Rules::TeamDeathmatch ? 2u : 0u);
    for (const auto& [id, team] : teams) EXPECT_EQ(team.players.size(), 2u);

    game.Run("until page Base within 6");
    game.Frames(3);
    EXPECT_EQ(hub.Of(Message::Annoncement), (Texts{"label_WaitingForStart", "label_Game", "label_Result"}));
    EXPECT_EQ(referee.Of(Message::GamePhase), (Texts{"3", "1", "2"}));
    EXPECT_EQ(referee.Count(Message::Result), 1);
    EXPECT_EQ(Scene::Name(), "Hangar");
    EXPECT_FALSE(Scene::FindComponent<Combatant>(Inactive::Include));
  }
}

TEST_F(MatchTest, LeavingStopsTheClockAndTheArrivalsAndPaysNothing) {
  Join(Rules::TeamDeathmatch, 10, 2);
  Hub::Send(Message::Disconnect);
  game.Wait(10);
  EXPECT_EQ(referee.Of(Message::GamePhase), Texts{"3"});
  EXPECT_EQ(referee.Count(Message::Result), 0);
  EXPECT_FALSE(Scene::FindComponent<Combatant>(Inactive::Include));
  Join(Rules::TeamDeathmatch, 2, 2);
  ASSERT_TRUE(UntilPhase(GamePhase::Game, 3.1));
  EXPECT_EQ(Master().Combatants().size(), 2u);
}

TEST_F(MatchTest, AUnitThatGoesInMidMatchIsAnnouncedAndLeavesItsTeam) {
  Combatant& bot = DuelWithADummy();
  const std::string nick = bot.Label();
  const auto* handler = bot.Owner()->AddComponent<HitPointsSystemHandler>();
  EXPECT_EQ(std::tuple(handler->IsMine(), handler->Team(), handler->OwnerID()),
            std::tuple(false, 1, bot.ID()));

  Destroy(bot.Owner());
  game.Frames(2);
  EXPECT_TRUE(hub.Of(Message::BattleMessageRequest).back().starts_with(nick + "  label_disconnected"));
  EXPECT_TRUE(Instance<IGameRules>()->Teams().at(1).players.empty());
  EXPECT_EQ(Master().Combatants().size(), 1u);
}

TEST_F(MatchTest, ThePlayerFiresOnlyInPlayAndWinsByBeatingABot) {
  Combatant& bot = DuelWithADummy();
  for (int round = 1; round <= 2; ++round) {
    bot.Owner()->SetPosition({0, 0, -9});
    LookAt(bot.Chest());
    game.Run("keydown MouseLeft");
    ASSERT_TRUE(Until([&] { return !bot.IsAlive(); }, 4)) << "a respawned bot can be hit again";
    game.Run("keyup MouseLeft");
    EXPECT_EQ(hub.Of(Message::SetTeamScore).back(), fmt::format("0 {}", round));
    ASSERT_TRUE(Until([&] { return bot.IsAlive(); }, 7.1) || round == 2);
  }
  EXPECT_EQ(Counted(StatisticParameter::Frags), 2);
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
  game.Run("key MouseLeft 0.5");
  EXPECT_EQ(Counted(StatisticParameter::Shots), 0);
  EXPECT_EQ(Counted(StatisticParameter::Deaths), 1);
  EXPECT_EQ(Master().Outcome(), BattleResult::Defeat);

  Hub::Send(Message::RespawnRequest);
  ASSERT_TRUE(Player().IsAlive());
  const Vec3 spawn = Player().Owner()->Position();
  game.Run("key W 0.5\nkey MouseLeft 0.2");
  EXPECT_GT(glm::distance(Player().Owner()->Position(), spawn), 1);
  EXPECT_GT(Counted(StatisticParameter::Shots), 0);
  ASSERT_TRUE(Until([] { return !Player().IsAlive(); }, 40));

  // The respawn would close the result window.
  Instance<GameRules>()->Processor()->waitTime = 9;
  Instance<GameRules>()->Processor()->OnEndGame();
  game.Wait(8);
  EXPECT_FALSE(Player().IsAlive());
}

TEST_F(MatchTest, AnEnemyUnderTheCrosshairIsHighlightedAndShotAtAfterASecondOfZoom) {
  Combatant& bot = DuelWithADummy();
  bot.Owner()->SetPosition({0, 0, -9});
  LookAt(bot.Chest());
  EXPECT_TRUE(bot.IsOn());
  game.Run("keydown MouseRight\nwait 0.9");
  EXPECT_EQ(hub.Count(Message::Shot), 0);
  game.Run("wait 0.3\nkeyup MouseRight");
  EXPECT_GT(hub.Count(Message::Hit), 0);
  LookAt({20, 1, -9});
  EXPECT_FALSE(bot.IsOn());
}

TEST_F(MatchTest, ADuelsBotComesWithTheRoomAndShootsFromWhereItStands) {
  DestroyNow(Instance<Component>(StaticType::AIDispatcher)->Owner());
  Testing::FromJson(R"({"AIDispatcherSniperDuel": {"maxBotsCount": 1}})");
  game.Frames();
  Connector().createsRoom = true;
  Connector().bot.moves = false;
  Join(Rules::Deathmatch, 2, 60);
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
  for (const float speed : {5.f, 5.1f}) {
    prop->rigidbody->velocity = kRight * speed;
    prop->CheckCollision(*bot.GetComponent<Collider>());
    EXPECT_EQ(bot.IsAlive(), speed == 5);
  }
  Testing::FromJson(
      R"({"position": [0, 1, -15], "BoxCollider": {"isTrigger": true, "size": 2}, "DamageableObject": {"damageType": "StaticCollision"}})");
  game.Run("key W 1");
  EXPECT_FALSE(Player().IsAlive());
  EXPECT_EQ(hub.Count(Message::SetTeamScore), 0);
}

}  // namespace

}  // namespace Qavo

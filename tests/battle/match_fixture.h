/*
 * Runs whole matches in the real game for the tests that derive from it. The constructor brings up
 * the match services and the chosen map; Join then enters a room and stops at the count-down, and
 * DuelWithADummy carries on into play. Two recorders listen throughout: hub to the Hub's messages
 * and referee to those of the LocalMaster. Join empties both, so counts and lists cover the latest
 * match.
 */
#pragma once

#include "battle/match/local/local_connector.h"
#include "battle/match/local/local_master.h"
#include "combat_fixture.h"
#include "drive/driver.h"
#include "engine/render/camera.h"
#include "services/scenes/iscene_manager.h"
#include "ui/hub.h"
#include "ui/main_camera.h"

namespace Qavo {

// Matches against bots on one of the arena's maps, played through real input.
class MatchTest : public testing::Test {
 protected:
  explicit MatchTest(std::string_view scene = "range") {
    game.Frames(3);
    for (const char* service : {"Services/Match", "Services/AIDispacther"})
      Instantiate(Resources::LoadTemplate(service));
    Hub::RequestPage(Page::Base);
    game.Frames(2);
    // Leaves just the maps whose path equals scene on offer, so the match is played there.
    for (IMapEntity* map : Instance<ISceneManager>()->Maps()) map->SetAvailable(map->Path() == scene);
    Hub::Subscribe(&hub);
    Master().AddSubscriber(&referee);
  }

  static LocalMaster& Master() { return *Instance<LocalMaster>(); }
  static LocalConnector& Connector() { return *Instance<LocalConnector>(); }
  static Combatant& Player() { return *Master().Player(); }

  template <class Condition>
  [[nodiscard]] bool Until(Condition condition, double seconds) {
    for (const double end = Time::Now() + seconds; !condition() && Time::Now() < end;) game.Frames();
    // Asked once more after the loop, so a condition met on the last frame still counts. It is
    // called repeatedly and should have no side effects.
    return condition();
  }
  [[nodiscard]] bool UntilPhase(GamePhase phase, double seconds) {
    return Until([phase] { return Master().CurrentPhase() == phase; }, seconds);
  }

  void Join(Rules rules, int players, int gameTime) {
    hub.entries.clear();
    referee.entries.clear();
    Connector().rooms[GameMode::Squad] = {rules, players};
    Hub::Send(Message::ToBattle, {GameMode::Squad, true});
    GameRulesBase& processor = *Instance<GameRules>()->Processor();
    // Callers that wait for the Game phase allow 3.1 seconds because of this 3.
    processor.waitTime = 3;
    processor.gameTime = gameTime;
    ASSERT_TRUE(UntilPhase(GamePhase::WaitingForStart, 1));
  }

  // The game begins against one bot that neither moves nor shoots.
  Combatant& DuelWithADummy(int gameTime = 20) {
    Connector().bot.moves = false;
    // The bot's settings have to be in place before Join, which brings the bot in.
    Connector().bot.reaction = {99, 99};
    Join(Rules::TeamDeathmatch, 2, gameTime);
    game.Run("key MouseLeft 0.5");
    EXPECT_EQ(hub.Count(Message::Shot), 0) << "no shot during the count-down";
    EXPECT_TRUE(UntilPhase(GamePhase::Game, 3.1));
    return *Master().Combatants().at(1);
  }

  // Moves the mouse until the crosshair is on the point.
  void LookAt(Vec3 point) {
    // Each round turns by the error that is left, seen from the camera; a point straight ahead
    // gives "look 0 0".
    for (int tries = 0; tries < 30; ++tries) {
      const SceneObject* eye = Instance<IMainCamera>()->GetCamera()->Owner();
      const Vec3 way = eye->ToLocalDirection(Normalized(point - eye->Position()));
      game.Run(fmt::format("look {:.2f} {:.2f}", std::atan2(way.x, way.z) * 100, way.y * -100));
      game.Frames(3);
    }
  }
  // Adds up the amounts instead of counting messages, as one update can carry more than 1, for
  // instance for damage.
  float Counted(StatisticParameter wanted) const {
    float sum = 0;
    for (const auto& [message, values] : referee.entries)
      if (message == Message::StatisticUpdate && values.Get<StatisticParameter>() == wanted)
        sum += values.Get<float>();
    return sum;
  }

  // Declared before the recorders, so the game is built first and destroyed last.
  Drive::Driver game{{"arena", &RegisterBattle}};
  Bystander hub, referee;
};

}  // namespace Qavo

#pragma once

#include "battle/control/net_player.h"
#include "engine/widgets/scroll_view.h"
#include "games/shooter/data/player.h"
#include "games/shooter/data/statistics.h"
#include "games/shooter/ui/match/hud_panels.h"
#include "games/shooter/ui/placement.h"
#include "ui/game_state_handler.h"
#include "ui/items/ui_item.h"
#include "ui/window.h"

namespace Qavo::Shooter {

// A row of a team's table, made from [place, net player].
class ItemTeamPlayer : public UIItem {
 public:
  static void Describe(Fields<ItemTeamPlayer>& fields);
  void Initialize(const Parameters& parameters) override;
  void Move(int index) override { MoveInColumn(*this, index); }
  void Show(int place, const Player& player);

  Handle<Text> ping, login, frags, deaths, respawns;
  Handle<Image> rank, higlighterBlue, higlighterRed;
};

// One statistic of the player's.
class ItemResult : public UIItem {
 public:
  static void Describe(Fields<ItemResult>& fields);
  void Initialize(const Parameters&) override {}
  void Move(int index) override { MoveInColumn(*this, index); }
  void Set(std::string text);

  StatisticParameter parameter = StatisticParameter::None;
  Handle<Text> label, value;
};

// The teams' tables: at the end of a match, while the player is dead, and while Tab is held. Only Result
// shows and hides it.
class WindowResult : public Window {
 public:
  static void Describe(Fields<WindowResult>& fields);
  std::string Description() const override { return "[Window Result] " + Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void Hide();
  void InitPlayers(const std::map<int, TeamNet>& teams);
  void SetDefaultResultTable();

  Handle<SceneObject> playerResultTable, teamResultTable;
  Handle<ScrollView> teamsStrip;  // around the teams' plates, which scroll in a small window
  Handle<Text> battleTimer;
  Handle<Button> respawnButton;
  // Hidden while Tab only lifts the table for a look: the pointer stays with the aim then, and the pause menu
  // is the way out. Its place under the tables goes to the stack.
  Handle<Button> leaveButton;
  std::vector<Handle<ItemResult>> stats;
  std::vector<Handle<SceneObject>> teamRoots;  // by team
  std::vector<Handle<Text>> teamScores;

 private:
  void Open();
  Routine ShowOwnTeam();

  ItemList<> instantiated;
  ResultContext context = ResultContext::CalculatedResult;
};

}  // namespace Qavo::Shooter

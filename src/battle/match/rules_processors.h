#pragma once

#include "battle/control/net_player.h"
#include "battle/match/match_types.h"

namespace Qavo {

// Runs a match through its phases and announces them, the clock, arrivals and kills to the UI hub. The device
// that leads the match keeps the time.
class GameRulesBase : public SharedObject, public virtual ISubscriber {
 public:
  static void Describe(Fields<GameRulesBase>& fields);
  std::string Description() const override { return "[GameRulesBase]"; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  virtual void Start();
  virtual void OnDestroy();
  // Stops the clock and forgets the match.
  virtual void Reset();

  virtual void OnStartWaiting();
  virtual void OnStartGame();
  virtual void OnEndGame();
  virtual void OnStartExit();
  virtual void OnPlayerLoaded(INetPlayer* player);
  virtual void OnPlayerDeath(INetPlayer* player, INetPlayer* performer);
  virtual void OnPlayerExit(int viewID);

  // Made on first use.
  TeamNet& GetTeam(int id) { return teams[id]; }

  int waitTime = 60;  // seconds of the count-down, and of the result
  int gameTime = 60;  // seconds
  int minPlayers = 2;
  int maxPlayers = 6;

  std::map<int, TeamNet> teams;
  std::map<int, Handle<INetPlayer>> players;  // by view id
  GamePhase phase = GamePhase::WaitingForPlayers;

 private:
  using Step = void (GameRulesBase::*)();

  void Enter(GamePhase next);
  void Follow(GamePhase announced);
  void StartTimer(int seconds, Step then);
  Routine Timer(int seconds, Step then);
};
using IGameRulesProcessor = GameRulesBase;

class DeathmatchProcessor : public GameRulesBase {};

// Keeps the teams, and scores a point for each kill with SetTeamScore [team, score].
class TeamDeathmatchProcessor : public GameRulesBase {
 public:
  void OnPlayerLoaded(INetPlayer* player) override;
  void OnPlayerDeath(INetPlayer* player, INetPlayer* performer) override;
  void IncrementScore(int id);
};

class BattleRoyaleProcessor : public GameRulesBase {
 public:
  void Reset() override;
  void OnPlayerDeath(INetPlayer* player, INetPlayer* performer) override;

  std::vector<Handle<INetPlayer>> activePlayers;
};

}  // namespace Qavo

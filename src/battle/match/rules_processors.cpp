/*
 * Moves a match from waiting for players through count-down, game and result to disconnecting.
 * Each step on the leading device raises a GamePhase event and starts a timer whose end calls the
 * next step. The raised event comes back through Reaction to Follow, which tells the UI hub and,
 * for Result, starts the last timer. Arrivals, deaths and exits take the same way in and keep the
 * player list, teams and scores.
 */
#include "battle/match/rules_processors.h"

#include "battle/match/match_services.h"
#include "core/registry/coroutines.h"
#include "ui/game_state_handler.h"
#include "ui/hub.h"

namespace Qavo {

namespace {

void Announce(const std::string& first, const std::string& second, std::string_view label, int team) {
  Hub::Send(Message::BattleMessageRequest,
            {first, second, label, "/Textures/BattleIcons/AssaultRifle01_Icon", team});
}

void RaiseToAll(NetEvent event, int value) {
  if (auto* events = Instance<INetEventsDispatcher>()) events->RaiseEventAll(event, {value});
}

void Remove(std::vector<Handle<INetPlayer>>& list, const INetPlayer* player) {
  std::erase_if(list, [player](const INetPlayer* listed) { return listed == player; });
}

}  // namespace

void GameRulesBase::Describe(Fields<GameRulesBase>& fields) {
  fields.Optional("waitTime", &GameRulesBase::waitTime)
      .Optional("gameTime", &GameRulesBase::gameTime)
      .Optional("minPlayers", &GameRulesBase::minPlayers)
      .Optional("maxPlayers", &GameRulesBase::maxPlayers);
}

void GameRulesBase::Start() { Registry::AddSubscriber(StaticType::NetEventsDispatcher, this); }

void GameRulesBase::OnDestroy() { Registry::RemoveSubscriber(StaticType::NetEventsDispatcher, this); }

void GameRulesBase::Reset() {
  // The clock stops first: a timer left running would call its next step on a match that has been
  // forgotten.
  StopStaticCoroutine(this);
  phase = GamePhase::WaitingForPlayers;
  players.clear();
  teams.clear();
}

void GameRulesBase::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::NetMessageReceive) return;
  switch (parameters.Get<NetEvent>()) {
    case NetEvent::GamePhase: return Follow(static_cast<GamePhase>(Int(parameters)));
    case NetEvent::PlayerDead:
      // The players come after the two ids in the event, and either may be null.
      return OnPlayerDeath(parameters.Get<INetPlayer>(0), parameters.Get<INetPlayer>(1));
    case NetEvent::PlayerInstatiated: return OnPlayerLoaded(parameters.Get<INetPlayer>());
    case NetEvent::PlayerExit: return OnPlayerExit(Int(parameters));
    case NetEvent::Timer: return Hub::Send(Message::Timer, {Int(parameters), phase});
    default: return;
  }
}

void GameRulesBase::Follow(GamePhase announced) {
  phase = announced;
  Hub::Send(Message::Annoncement, {"label_" + NameOf(phase)});
  if (phase == GamePhase::Game) Hub::Send(Message::Result, {false});
  if (phase != GamePhase::Result) return;
  Hub::Send(Message::Result, {ResultContext::CalculatedResult, true});
  // The result's timer starts here and not in OnEndGame, so it runs on whichever device hears the
  // phase.
  StartTimer(waitTime, &GameRulesBase::OnStartExit);
}

void GameRulesBase::Enter(GamePhase next) {
  // Set before the event is raised, so that a handler called from it already reads the new phase.
  phase = next;
  RaiseToAll(NetEvent::GamePhase, static_cast<int>(next));
}

void GameRulesBase::OnStartWaiting() {
  Log::Error("OnStartWaiting");
  Enter(GamePhase::WaitingForStart);
  StartTimer(waitTime, &GameRulesBase::OnStartGame);
}

void GameRulesBase::OnStartGame() {
  Log::Error("OnStartGame");
  Enter(GamePhase::Game);
  StartTimer(gameTime, &GameRulesBase::OnEndGame);
}

void GameRulesBase::OnEndGame() {
  Log::Error("OnEndGame");
  Enter(GamePhase::Result);
}

void GameRulesBase::OnStartExit() {
  Log::Error("OnStartExit");
  Registry::Reaction(StaticType::Connector, Message::Disconnect);
}

// The steps are virtual, and a call through the member pointer still reaches a derived class's
// override.
void GameRulesBase::StartTimer(int seconds, Step then) { StartStaticCoroutine(this, Timer(seconds, then)); }

// Announces the seconds left after each wait: from 3 it sends 2, 1 and 0, then runs the step. With
// 0 or less it sends nothing and runs the step at once.
Routine GameRulesBase::Timer(int seconds, Step then) {
  while (seconds > 0) {
    co_await Seconds(1);
    RaiseToAll(NetEvent::Timer, --seconds);
  }
  (this->*then)();
}

void GameRulesBase::OnPlayerLoaded(INetPlayer* player) {
  if (!player) return;
  // Keyed by view id, so a player announced twice is counted once. Those without a sync share the
  // key -1.
  players[player->Sync() ? player->Sync()->ViewID() : -1] = player;
  Log::Warning("OnPlayerLoaded: {0}; {1}/{2}", player->NickName(), players.size(), minPlayers);
  Announce(player->NickName(), "", "label_connected", player->TeamID());
  const auto* connector = Instance<IConnector>();
  // The phase check keeps later arrivals from restarting the count-down: with minPlayers at 2 the
  // second player starts it, and the third finds WaitingForStart.
  if (connector && connector->IsMaster() && std::ssize(players) >= minPlayers &&
      phase == GamePhase::WaitingForPlayers)
    OnStartWaiting();
}

void GameRulesBase::OnPlayerDeath(INetPlayer* player, INetPlayer* performer) {
  if (!player) return Log::Error("Player is null!");
  if (!performer) return Log::Error("Performer is null!");
  Announce(performer->NickName(), player->NickName(), "label_kill", performer->TeamID());
}

void GameRulesBase::OnPlayerExit(int viewID) {
  // extract takes the entry out but keeps its handle for the announcement below. An unknown id
  // yields an empty node, and so null.
  const auto entry = players.extract(viewID);
  INetPlayer* player = entry ? entry.mapped().Get() : nullptr;
  if (!player) return;
  Announce(player->NickName(), "", "label_disconnected", player->TeamID());
  // GetTeam would create a missing team, hence the check before it.
  if (teams.contains(player->TeamID())) Remove(GetTeam(player->TeamID()).players, player);
}

void TeamDeathmatchProcessor::OnPlayerLoaded(INetPlayer* player) {
  GameRulesBase::OnPlayerLoaded(player);
  if (player) GetTeam(player->TeamID()).players.emplace_back(player);
}

void TeamDeathmatchProcessor::OnPlayerDeath(INetPlayer* player, INetPlayer* performer) {
  GameRulesBase::OnPlayerDeath(player, performer);
  // The killer's team scores even when the victim is unknown.
  if (performer) IncrementScore(performer->TeamID());
}

void TeamDeathmatchProcessor::IncrementScore(int id) {
  // The score is raised before it is sent, so a team's first kill reports 1.
  Hub::Send(Message::SetTeamScore, {id, ++GetTeam(id).score});
}

void BattleRoyaleProcessor::Reset() {
  GameRulesBase::Reset();
  activePlayers.clear();
}

void BattleRoyaleProcessor::OnPlayerDeath(INetPlayer* player, INetPlayer* performer) {
  Remove(activePlayers, player);
  GameRulesBase::OnPlayerDeath(player, performer);
}

}  // namespace Qavo

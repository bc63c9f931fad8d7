/*
 * Passes the events of a match to the processor that the current rules select. Processor() is
 * looked up afresh on each call, so a change of rules takes effect at once, and its null for no
 * rules makes the events do nothing.
 */
#include "battle/match/game_rules.h"

namespace Qavo {

namespace {

template <class T>
GameRulesBase* GetOrMake(Shared<T>& processor) {
  // Made at the first request and kept, so that later calls reach the same match state.
  if (!processor) processor = std::make_shared<T>();
  return processor.get();
}

}  // namespace

void GameRules::Describe(Fields<GameRules>& fields) {
  fields.Optional("rules", &GameRules::rules)
      .Optional("teamDeathmatchProcessor", &GameRules::teamDeathmatchProcessor)
      .Optional("deathmatchProcessor", &GameRules::deathmatchProcessor)
      .Optional("battleRoyaleProcessor", &GameRules::battleRoyaleProcessor);
}

GameRulesBase* GameRules::Processor() {
  switch (rules) {
    case Rules::BattleRoyale: return GetOrMake(battleRoyaleProcessor);
    case Rules::Deathmatch: return GetOrMake(deathmatchProcessor);
    case Rules::TeamDeathmatch: return GetOrMake(teamDeathmatchProcessor);
    default: return nullptr;
  }
}

void GameRules::Start() {
  Registry::AddSubscriber(StaticType::UI, this);
  if (Processor()) Processor()->Start();
}

void GameRules::OnDestroyed() {
  StaticBehaviour::OnDestroyed();
  if (Processor()) Processor()->OnDestroy();
}

void GameRules::Reaction(Message message, const Parameters&) {
  if (message == Message::Disconnect && Processor()) Processor()->Reset();
}

void GameRules::SetRules(Rules other) {
  // The old processor must be wound up before rules changes, because afterwards Processor() no
  // longer returns it.
  if (GameRulesBase* old = Processor()) {
    old->Reset();
    old->OnDestroy();
  }
  rules = other;
  // Before the component has started, Start() does this itself; starting here too would do it
  // twice.
  if (Processor() && HasStarted()) Processor()->Start();
}

const std::map<int, TeamNet>& GameRules::Teams() {
  // Static, because a reference to it is returned.
  static const std::map<int, TeamNet> none;
  return Processor() ? Processor()->teams : none;
}

void GameRules::OnStartGame() {
  if (Processor()) Processor()->OnStartGame();
}

void GameRules::OnPlayerLoaded(INetPlayer* player) {
  if (Processor()) Processor()->OnPlayerLoaded(player);
}

void GameRules::OnPlayerDeath(INetPlayer* player, INetPlayer* performer) {
  if (Processor()) Processor()->OnPlayerDeath(player, performer);
}

}  // namespace Qavo

/*
 * Scores a match that runs on one device. Everything it reacts to comes through the net events
 * dispatcher: a Destroy from a hit points system becomes deaths and frags, and GamePhase and Timer
 * events are passed on to its own subscribers. The list of units is what the other methods work
 * on, so Reset has to come before the new match's units are added. When the Result phase arrives,
 * the frags or team scores gathered so far decide the winner.
 */
#include "battle/match/local/local_master.h"

#include "battle/combat/hit_points_system.h"
#include "battle/match/game_rules.h"
#include "battle/match/local/combatant.h"
#include "ui/game_state_handler.h"

namespace Qavo {

void LocalMaster::Start() { Registry::AddSubscriber(StaticType::NetEventsDispatcher, this); }

void LocalMaster::Reset(bool teams) {
  combatants.clear();
  phase = GamePhase::WaitingForPlayers;
  teamPlay = teams;
}

void LocalMaster::Add(Combatant* unit) { combatants.emplace_back(unit); }

void LocalMaster::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Destroy && parameters.Get<DestroyType>() == DestroyType::HPSystem)
    OnDeath(Find(parameters.Get<int>(1)), Find(parameters.Get<int>(2)));
  if (message != Message::NetMessageReceive) return;
  // Int reads the value that follows the event: the phase number here, the seconds left below.
  if (parameters.Get<NetEvent>() == NetEvent::GamePhase) OnPhase(static_cast<GamePhase>(Int(parameters)));
  if (parameters.Get<NetEvent>() == NetEvent::Timer)
    Event(Message::Timer, {static_cast<float>(Int(parameters)), static_cast<int>(phase)});
}

void LocalMaster::OnPhase(GamePhase next) {
  // exchange stores the new phase and returns the old one, so a repeated announcement stops here
  // and Result goes out once.
  if (std::exchange(phase, next) == next) return;
  Event(Message::GamePhase, {static_cast<int>(phase)});
  if (phase != GamePhase::Result) return;
  // A respawn would close the result window.
  for (Combatant* unit : combatants) unit->hitPoints->StayDead();
  Event(Message::Result, {true, Outcome(), ResultContext::CalculatedResult});
}

// The death counts whoever caused it, but a frag needs a known enemy. A teammate's kill in team
// play therefore adds 1 to the victim's deaths and nothing to the killer's frags.
void LocalMaster::OnDeath(Combatant* victim, Combatant* killer) {
  if (!victim) return;
  ++victim->deaths;
  if (victim->IsMine()) Count(StatisticParameter::Deaths);
  if (!killer || !AreEnemies(*victim, *killer)) return;
  ++killer->frags;
  if (!killer->IsMine()) return;
  Count(StatisticParameter::Frags);
  Registry::Reaction(StaticType::BattleRankSystem, Message::StatisticUpdate,
                     {StatisticParameter::Frags, 1.f, true});
}

void LocalMaster::Count(StatisticParameter parameter, float amount) {
  Event(Message::StatisticUpdate, {parameter, amount, true});
}

// Compares the player's side with the best of the others: 5 against 3 and 7 gives best = 7, a
// Defeat. Equal scores, 0 to 0 included, are a Draw.
BattleResult LocalMaster::Outcome() const {
  int own = 0, best = 0;
  if (auto* rules = Instance<IGameRules>(); rules && teamPlay) {
    for (const auto& [id, team] : rules->Teams())
      id == Team() ? own = team.score : best = std::max(best, team.score);
  } else {
    for (const Combatant* unit : combatants)
      unit->IsMine() ? own = unit->frags : best = std::max(best, unit->frags);
  }
  return own > best ? BattleResult::Victory : own < best ? BattleResult::Defeat : BattleResult::Draw;
}

Combatant* LocalMaster::Find(int viewId) const {
  const auto found = std::ranges::find(combatants, viewId, &Combatant::ID);
  return found == combatants.end() ? nullptr : found->Get();
}

Combatant* LocalMaster::Player() const {
  const auto found = std::ranges::find_if(combatants, &Combatant::IsMine);
  return found == combatants.end() ? nullptr : found->Get();
}

int LocalMaster::Team() const { return Player() ? Player()->sync->team : 0; }

// A unit is not its own enemy, even when everybody fights everybody, so killing oneself earns no
// frag.
bool LocalMaster::AreEnemies(const Combatant& one, const Combatant& other) const {
  return &one != &other && (!teamPlay || one.sync->team != other.sync->team);
}

INetPlayer* LocalMaster::GetPlayerByOwnerID(int ownerId) const {
  const Combatant* unit = Find(ownerId);
  return unit ? unit->GetComponent<INetPlayer>() : nullptr;
}

void LocalMaster::RemoveHPSystem(IHitPointsSystem* hpSystem) {
  const int viewId = hpSystem->ViewID();
  // An id that is no longer listed ends here, so a second call raises no second PlayerExit.
  if (!Find(viewId)) return;
  // Raised while the unit is still listed, so that a handler called from here can look it up by
  // its id.
  if (auto* events = Instance<INetEventsDispatcher>()) events->RaiseEventAll(NetEvent::PlayerExit, {viewId});
  std::erase_if(combatants, [viewId](const Combatant* unit) { return unit->ID() == viewId; });
}

void LocalMaster::Damage(int performerId, int targetId, float damage, ColliderType colliderType) {
  if (const Combatant* target = Find(targetId))
    target->hitPoints->DamageReceive(performerId, colliderType, damage);
}

}  // namespace Qavo

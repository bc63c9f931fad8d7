/*
 * Runs a duel on top of the local match by reacting to messages from the profile, the master, the
 * event dispatcher and the connector. Joining a room picks the rival, a knock-out leads to a
 * respawn or to the end of the match, and the result leads to pay and the result page. The delayed
 * parts are routines, which a disconnect stops.
 */
#include "games/modes/sniper/referee.h"

#include "battle/combat/hit_points_system.h"
#include "battle/match/game_rules.h"
#include "battle/match/local/combatant.h"
#include "battle/match/local/local_connector.h"
#include "battle/match/local/local_master.h"
#include "core/data/data_values.h"
#include "core/references/lookup.h"
#include "core/references/rank.h"
#include "core/references/rank_system.h"
#include "core/registry/coroutines.h"
#include "ui/hub.h"

namespace Qavo::Sniper {

namespace {

LocalMaster* Master() { return Instance<LocalMaster>(StaticType::Master); }

GameRulesBase* MatchRules() { return Instance<GameRules>(StaticType::GameRules)->Processor(); }

void Pay(std::string_view id, int amount) {
  // An id with no resource behind it is passed over without pay.
  if (auto* resource = GetData<DataResource>(ReferenceType::Resources, id)) resource->Increment(amount);
}

}  // namespace

Combatant* Player() { return Master() ? Master()->Player() : nullptr; }

// The first combatant that is not the player's own; null also while no such unit has joined.
Combatant* Rival() {
  if (!Master()) return nullptr;
  for (Combatant* unit : Master()->Combatants())
    if (!unit->IsMine()) return unit;
  return nullptr;
}

void Referee::Describe(Fields<Referee>& fields) {
  fields.Required("foyer", &Referee::foyer)
      .Optional("fragsToWin", &Referee::fragsToWin)
      .Optional("downTime", &Referee::downTime)
      .Optional("fragExperience", &Referee::fragExperience)
      .Optional("victoryExperience", &Referee::victoryExperience)
      .Optional("showExperience", &Referee::showExperience)
      .Optional("rivals", &Referee::rivals);
}

void Referee::Start() {
  for (const StaticType key : {StaticType::ProfileCommon, StaticType::Master, StaticType::NetEventsDispatcher,
                               StaticType::Connector})
    Registry::AddSubscriber(key, this);
}

void Referee::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::ProfileLoaded)
    Registry::Reaction(StaticType::SceneManager, Message::LoadLevelRequest, {foyer});
  // The connector says so before it brings the rival on.
  if (message == Message::JoinRoom) ChooseRival();
  if (message == Message::NetMessageReceive && parameters.Get<NetEvent>() == NetEvent::PlayerDead)
    StartRoutine(AfterKnockOut(Int(parameters)));
  if (message == Message::Result) StartRoutine(Conclude(parameters.Get<BattleResult>()));
  // Keeps a pending respawn or ending from acting after the match it belongs to is gone.
  if (message == Message::Disconnect) StopAllRoutines();
}

void Referee::ChooseRival() const {
  auto* connector = Instance<LocalConnector>(StaticType::Connector);
  const auto* ranks = Instance<IRankSystem>();
  if (rivals.empty() || !connector) return;
  const IRank* rank = ranks ? ranks->Current() : nullptr;
  // Levels count from one and the list from zero: level 1 takes the first rival, and level 5 with
  // three rivals takes the last. Without a rank the first is used.
  const auto index = static_cast<size_t>(std::max<int64_t>(rank ? rank->Level() - 1 : 0, 0));
  connector->bot = rivals[std::min(index, rivals.size() - 1)];
}

Routine Referee::AfterKnockOut(int victimId) {
  co_await Seconds(downTime);
  // Looked up by id only after the wait, since the unit may have left or the match ended
  // meanwhile.
  const Combatant* victim = Master()->Find(victimId);
  if (!victim || Master()->CurrentPhase() != GamePhase::Game) co_return;
  // Deaths are counted on the victim, so this serves both sides: with fragsToWin at 3, the first
  // two knock-outs bring a respawn and the third ends the match.
  victim->deaths >= fragsToWin ? MatchRules()->OnEndGame() : victim->hitPoints->RespawnNow();
}

Routine Referee::Conclude(BattleResult result) {
  const bool won = result == BattleResult::Victory;
  // With the default values, a win with three frags pays 3 * 40 + 150 = 270, and a loss with two
  // pays 80.
  const int experience = showExperience + Player()->frags * fragExperience + (won ? victoryExperience : 0);
  auto* ranks = Instance<IRankSystem>();
  // Read before the pay and again after it, because a change between the two is how a newly
  // reached rank is noticed.
  const IRank* before = ranks ? ranks->Current() : nullptr;
  Pay("resources.experience", experience);
  if (won) Pay("resources.victories", 1);
  const IRank* after = ranks ? ranks->Current() : nullptr;
  // The name of the rank reached, if the pay reached one.
  Hub::RequestPage(Page::Result, result, experience,
                   after && after != before ? after->Name() : std::string());
  Hub::Send(Message::LockCursor, {false});
  // The rules hear of the result next, and start a clock to leave by. Here the player leaves when ready.
  co_await EndOfFrame();
  // Only after the wait is there a clock to stop; called straight away, this would come before the
  // rules had started it.
  StopStaticCoroutine(MatchRules());
}

}  // namespace Qavo::Sniper

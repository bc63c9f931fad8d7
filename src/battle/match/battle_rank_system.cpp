/*
 * Counts the player's frags in a match and turns them into ranks, each level taking its own number
 * of frags from the list.
 */
#include "battle/match/battle_rank_system.h"

#include <numeric>

#include "battle/match/match_types.h"

namespace Qavo {

void BattleRankSystem::Describe(Fields<BattleRankSystem>& fields) {
  fields.Optional("levels", &BattleRankSystem::levels);
}

void BattleRankSystem::Start() {
  Registry::AddSubscriber(StaticType::SceneManager, this);
  AddSubscriber(Instance(StaticType::UI));
}

void BattleRankSystem::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::LevelLoaded) currentLevel = currentFrags = 0;
  if (message == Message::StatisticUpdate &&
      parameters.Get<StatisticParameter>() == StatisticParameter::Frags)
    CountFrag();
}

void BattleRankSystem::CountFrag() {
  if (currentLevel >= std::ssize(levels)) return;
  // currentFrags runs over the whole match, so the completed levels are taken off. With levels 3
  // and 5, the fifth frag gives 5 - 3 = 2.
  const int withinLevel = ++currentFrags - std::accumulate(levels.begin(), levels.begin() + currentLevel, 0);
  Event(Message::FragUp, {withinLevel});
  if (withinLevel < GetData()) return;
  ++currentLevel;
  // GetData now speaks of the level just entered, or gives 0 after the last.
  Event(Message::RankUp, {currentLevel, GetData()});
}

}  // namespace Qavo

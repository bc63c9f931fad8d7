#pragma once

#include "battle/match/local/bot_driver.h"
#include "battle/match/match_types.h"
#include "core/registry/registry.h"
#include "engine/prelude.h"

namespace Qavo {
class Combatant;
}

namespace Qavo::Sniper {

// Either is null outside a duel.
Combatant* Player();
Combatant* Rival();

// Makes a duel of a match: whoever is knocked out soon gets up again, and enough knock-outs end it ahead of
// the clock. It then pays the player and requests Result [BattleResult, int experience, text rank reached].
// The rival a room brings on is the one of the player's rank.
class Referee : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<Referee>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  std::string foyer;  // the scene behind the menus
  int fragsToWin = 3;
  float downTime = 2.5f;  // seconds from a knock-out to the next exchange, or to the result
  int fragExperience = 40;
  int victoryExperience = 150;
  int showExperience = 0;  // for every duel played to its end, whatever the result
  // The rival at each rank of the player, from the first; the last one for all ranks above. Without any,
  // the connector's own bot.
  std::vector<BotSkill> rivals;

 private:
  void OnCreated() override { Owner()->KeepAcrossScenes(); }
  void Start() override;
  void ChooseRival() const;
  Routine AfterKnockOut(int victimId);
  Routine Conclude(BattleResult result);
};

}  // namespace Qavo::Sniper

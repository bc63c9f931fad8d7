#pragma once

#include "battle/match/match_types.h"
#include "core/registry.h"
#include "engine/prelude.h"

namespace Qavo {
class Combatant;
}

namespace Qavo::Sniper {

// Either is null outside a duel.
Combatant* Player();
Combatant* Rival();

// Makes a duel of a match: whoever is knocked out soon gets up again, and enough knock-outs end it ahead of
// the clock. It then pays the player and requests Result [BattleResult, int experience].
class Referee : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<Referee>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  std::string foyer;  // the scene behind the menus
  int fragsToWin = 3;
  float downTime = 2.5f;  // seconds from a knock-out to the next exchange, or to the result
  int fragExperience = 40;
  int victoryExperience = 150;

 private:
  void OnCreated() override { Owner()->KeepAcrossScenes(); }
  void Start() override;
  Routine AfterKnockOut(int victimId);
  Routine Conclude(BattleResult result);
};

}  // namespace Qavo::Sniper

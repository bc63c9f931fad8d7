#pragma once

#include "engine/prelude.h"

namespace Qavo {

NAMED_ENUM(GamePhase, WaitingForPlayers = 0, Game = 1, Result = 2, WaitingForStart = 3, WaitingForExit = 4);

// What the devices of a match tell each other.
NAMED_ENUM(NetEvent, None = 0, Damage = 2, GamePhase = 4, PlayerDead = 7, PlayerInstatiated = 9,
           StartBattle = 10, PrepareToStartBattle = 11, Respawn = 13, PlayerExit = 14, Timer = 15);

NAMED_ENUM(BattleResult, Timeout = 0, Victory = 1, Defeat = 2, PlayerDead = 3, Draw = 4);

NAMED_ENUM(StatisticParameter, None = -1, Damage = 0, Time = 1, Distance = 2, Weapon = 3, Shots = 4, Hits = 5,
           Frags = 6, Accuracy = 7, Credits = 8, Experience = 9, Battles = 10, Victories = 11, Respawns = 12,
           Deaths = 13);

// What one whole unit of a statistic pays at the end of a match.
struct AwardParameter {
  static void Describe(Fields<AwardParameter>& fields) {
    fields.Optional("name", &AwardParameter::name)
        .Optional("parameterType", &AwardParameter::parameterType)
        .Optional("experience", &AwardParameter::experience)
        .Optional("credits", &AwardParameter::credits);
  }

  int experience = 0;
  int credits = 0;
  StatisticParameter parameterType = StatisticParameter::None;
  std::string name;
};

}  // namespace Qavo

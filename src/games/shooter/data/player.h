#pragma once

#include "engine/prelude.h"

namespace Qavo::Shooter {

// One row of a match's list of players.
struct Player {
  float ping = 0;
  std::string login;
  int rank = 0;
  int frags = 0;
  int deaths = 0;
  bool local = false;
  int team = 0;
  int credits = 0;
  int respawns = 0;
};

}  // namespace Qavo::Shooter

#pragma once

#include "engine/prelude.h"

namespace Qavo::Crowd {

// The player's team is 0 and the bots' are 1 upwards.
inline constexpr int kNeutralTeam = -1;

// The physics layer of a team's attack spheres, which meet those of all other teams.
inline std::string TeamLayer(int team) {
  return team == kNeutralTeam ? "Neutral" : "Player_" + std::to_string(team);
}

}  // namespace Qavo::Crowd

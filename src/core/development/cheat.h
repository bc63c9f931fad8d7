#pragma once

#include "engine/base/enum.h"

namespace Qavo {

// Console commands, sent as Message::Cheat [cheat, float, word].
NAMED_ENUM(Cheat, None = 0, Debug = 1, Credits = 2, Expa = 3, Suicide = 4, GameType = 5, SetMap = 6,
           Slomo = 7);

}  // namespace Qavo

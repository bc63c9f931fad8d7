#pragma once

#include "engine/prelude.h"

namespace Qavo::Hero {

// Values are stored in the player's files.
NAMED_ENUM(WeaponHeroType, Shield = 0, Bow = 1, Sword = 2, Axe = 3, Bomb = 4, None = 5);

}  // namespace Qavo::Hero

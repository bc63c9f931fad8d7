#pragma once

#include "engine/base/enum.h"

namespace Qavo {

// The occasion of an object's sound or effect.
NAMED_ENUM(EffectTarget, None = 0, Destroy = 1, Kill = 2, Hit = 3, Shot = 4, Reloading = 5, Wield = 6,
           UnWield = 7, Dry = 8, Step = 9, PickUp = 10);

// What struck a surface.
NAMED_ENUM(HitType, None = -1, Bullet = 0, Explosion = 1, Melee = 2);

}  // namespace Qavo

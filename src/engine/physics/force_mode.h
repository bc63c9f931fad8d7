#pragma once

#include "engine/base/enum.h"

namespace Engine {

// Force and Acceleration act for one physics step, the other two at a stroke; Force and Impulse move a
// heavier body less.
NAMED_ENUM(ForceMode, Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5);

}  // namespace Engine

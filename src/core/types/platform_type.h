#pragma once

#include "engine/base/enum.h"

namespace Qavo {

// The kind of device the game runs on.
NAMED_ENUM(PlatformType, None = 0, Standalone = 1, WebGL = 2, Mobile = 3);

}  // namespace Qavo

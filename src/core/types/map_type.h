#pragma once

#include "engine/base/enum.h"

namespace Qavo {

// What a scene is for.
NAMED_ENUM(MapType, None = 0, Loading = 1, Hangar = 2, Tutorial = 3, Battle = 4);

// The look of a map; picks its hiding places.
NAMED_ENUM(MapTheme, Common = 0, Military = 1, Building = 2, Apocalyptic = 3);

}  // namespace Qavo

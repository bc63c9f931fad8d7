#pragma once

#include "engine/base/enum.h"

namespace Qavo {

// Kinds of asset bundles; also the folders of JSON settings files.
NAMED_ENUM(AssetBundleType, None = 0, Sounds = 1, Effects = 2, Scenes = 3, Units = 4, Materials = 5,
           Weapons = 6, SkinsUnits = 7, PickUps = 8, WeaponsTextures = 9);

}  // namespace Qavo

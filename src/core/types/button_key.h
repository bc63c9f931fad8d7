#pragma once

#include "engine/base/enum.h"

namespace Qavo {

// Input buttons. The engine's bindings carry the same names.
NAMED_ENUM(ButtonKey, Fire1 = 0, Fire2 = 1, Jump = 2, Sit = 3, Use = 4, SwitchCamera = 5, Tab = 6, Cancel = 7,
           Grenade = 8, LightItems = 10, LeftArrow = 14, RightArrow = 15, Reload = 17, Cursor = 18,
           Sprint = 19, Walk = 20, Inventory = 51, F8 = 108, F9 = 109, F10 = 110, F11 = 111);

// Down on the frame of the press, Press while held, Up on release.
NAMED_ENUM(ButtonMode, Down = 0, Press = 1, Up = 2);

// Input axes. The engine's bindings carry the same names.
NAMED_ENUM(Axis, Horizontal = 0, Vertical = 1, Mouse_X = 2, Mouse_Y = 3, Mouse_Scroll = 4);

}  // namespace Qavo

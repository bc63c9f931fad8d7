#pragma once

#include "ui/windows/window_loading_screen.h"

namespace Qavo::Craft {

// Goes straight to the build: this game sends no statistics, so it keeps no consent flag to ask for.
class WindowLoadingScreen : public Qavo::WindowLoadingScreen {};

}  // namespace Qavo::Craft

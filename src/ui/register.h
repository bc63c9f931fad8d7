#pragma once

namespace Qavo {

// Lets content name the hub, the windows, items, controls, tweens and options.
void RegisterUI();

}  // namespace Qavo

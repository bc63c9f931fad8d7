#pragma once

namespace Qavo {

// Lets content name the design records, their collections and the services that hold the player's state.
void RegisterData();

}  // namespace Qavo

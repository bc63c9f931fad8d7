#pragma once

namespace Qavo::TestGame {

// The classes of tests/content/testgame.
void RegisterTestGame();

}  // namespace Qavo::TestGame

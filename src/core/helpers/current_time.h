#pragma once

namespace Qavo {

// UTC seconds since 1970, with fraction. The clock is read again only when game time has moved, so the answer
// is constant within a frame and stands still at time scale 0.
double CurrentTime();
// Makes the next reading ask the clock: for whoever has just set it.
void ForgetCurrentTime();

}  // namespace Qavo

/*
 * Runs the kick as a routine, one step a frame, stopping the previous routine so that just one
 * changes the value.
 */
#include "battle/weapons/recoil.h"

namespace Qavo {

void Recoil::Start(Component* host, float peak) {
  power = peak;
  routine.Stop();
  routine = host->StartRoutine(Kick());
}

Routine Recoil::Kick() {
  while (value < power) {
    value += Time::Delta() * speed;
    co_await NextFrame();
  }
  // Trims the overshoot of the last step, and drops a higher value left by a stronger kick to the
  // new power.
  value = power;
  while (value > 0) {
    value -= Time::Delta() * speed / 3;
    co_await NextFrame();
  }
  value = 0;
}

}  // namespace Qavo

#pragma once

#include "engine/prelude.h"

namespace Qavo {

// A kick that rises to its power and settles back to zero, three times as slowly.
class Recoil {
 public:
  // Goes on from the present value. It runs on `host`, which must own it.
  void Start(Component* host, float peak);

  float power = 5;
  float speed = 30;  // of the rise, a second
  float value = 0;

 private:
  Routine Kick();

  RoutineHandle routine;
};

}  // namespace Qavo

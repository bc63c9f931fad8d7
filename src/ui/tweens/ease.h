#pragma once

#include "engine/base/enum.h"

namespace Qavo {

NAMED_ENUM(Ease, Unset = 0, Linear = 1, InSine = 2, OutSine = 3, InOutSine = 4, InQuad = 5, OutQuad = 6,
           InOutQuad = 7, InCubic = 8, OutCubic = 9, InOutCubic = 10, InQuart = 11, OutQuart = 12,
           InOutQuart = 13, InQuint = 14, OutQuint = 15, InOutQuint = 16, InExpo = 17, OutExpo = 18,
           InOutExpo = 19, InCirc = 20, OutCirc = 21, InOutCirc = 22, InElastic = 23, OutElastic = 24,
           InOutElastic = 25, InBack = 26, OutBack = 27, InOutBack = 28, InBounce = 29, OutBounce = 30,
           InOutBounce = 31);

// How far along its way a value is at `progress` (clamped to 0..1): exactly 0 and 1 at the two ends, and
// beyond them in between for the elastic and back curves. `Unset` is `OutQuad`.
float Evaluate(Ease ease, float progress);

}  // namespace Qavo

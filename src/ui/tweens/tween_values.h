#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/prelude.h"
#include "engine/widgets/anchor.h"

// The kinds of value that a tween can drive. `t` is 0 at `from` and 1 at `to`; some eases go beyond both.
namespace Qavo::TweenValues {

// Numbers and vectors.
template <class T>
T Blend(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

int Blend(int from, int to, float t);
unsigned Blend(unsigned from, unsigned to, float t);
// Types `to` over `from`, a character at a time.
std::string Blend(const std::string& from, const std::string& to, float t);
Quat Blend(const Quat& from, const Quat& to, float t);
Area Blend(const Area& from, const Area& to, float t);
Color Blend(const Color& from, const Color& to, float t);
Insets Blend(const Insets& from, const Insets& to, float t);

}  // namespace Qavo::TweenValues

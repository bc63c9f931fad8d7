#include "ui/tweens/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Qavo {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

// A ball dropped from height 1: one fall, then three ever lower hops.
float Drop(float t) {
  constexpr float kSpan = 2.75f;
  const float x = t * kSpan;
  const auto hop = [x](float middle, float reach) { return 1 + (x - middle) * (x - middle) - reach * reach; };
  if (x < 1) return x * x;
  if (x < 2) return hop(1.5f, 0.5f);
  if (x < 2.5f) return hop(2.25f, 0.25f);
  return hop(2.625f, 0.125f);
}

// The "in" curve of each family, in the enumeration's order. The "out" and "in-out" curves are its mirror
// images.
constexpr std::array<float (*)(float), 10> kFamilies = {
    [](float t) { return 1 - std::cos(t * kHalfTurn / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kHalfTurn / 0.3f); },
    [](float t) { return t * t * (t + 1.70158f * (t - 1)); },
    [](float t) { return 1 - Drop(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Linear) return progress;
  if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;

  const auto index = static_cast<size_t>(ease) - static_cast<size_t>(Ease::InSine);
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
  }
}

}  // namespace Qavo

#include "engine/widgets/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kPopFrom = 0.6f;
constexpr float kOvershoot = 2.2f;
constexpr double kFirstStep = 1.0 / 60;

}  // namespace

void Motion::Describe(Fields<Motion>& fields) {
  fields.Optional("pop", &Motion::pop)
      .Optional("fade", &Motion::fade)
      .Optional("slide", &Motion::slide)
      .Optional("duration", &Motion::duration)
      .Optional("delay", &Motion::delay)
      .Optional("spin", &Motion::spin)
      .Optional("pulse", &Motion::pulse)
      .Optional("sway", &Motion::sway)
      .Optional("bob", &Motion::bob)
      .Optional("period", &Motion::period)
      .Operation("Replay", &Motion::Replay);
}

void Motion::OnFrame() { time += Time::UnscaledDelta(); }

void Motion::Influence(WidgetState& state) const {
  const float entered =
      std::clamp(static_cast<float>(time + kFirstStep - delay) / std::max(duration, 0.001f), 0.f, 1.f);
  const float left = 1 - entered;
  if (fade) state.opacity *= 1 - left * left;
  if (pop) state.opacity *= std::min(entered * 4, 1.f);

  const auto wave = static_cast<float>(std::sin(time / std::max(period, 0.001f) * 2 * std::numbers::pi));
  const float grown = 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
  const float scale = (pop && left > 0 ? glm::mix(kPopFrom, 1.f, grown) : 1) * (1 + pulse * wave);
  const float angle = static_cast<float>(std::fmod(spin * time, 360)) + sway * wave;
  const Vec2 shift = slide * left * left * left + bob * wave;
  if (scale == 1 && angle == 0 && shift == Vec2(0)) return;
  state.Move(GetRect().WorldCenter(), scale, angle, Owner()->WorldMatrix() * Vec4(shift, 0, 0));
}

}  // namespace Engine

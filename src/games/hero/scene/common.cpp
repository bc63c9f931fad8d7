/*
 * Helpers that the scene's components share: timed motion, vibration and one-shot particle
 * effects.
 */
#include "games/hero/scene/common.h"

#include "core/data/profile_base.h"
#include "core/interfaces/vibration.h"
#include "engine/render/particle_system.h"

namespace Qavo::Hero {

bool ProfileLoaded() {
  const auto* profile = Instance<ProfileBase>();
  // False as well while there is no profile at all.
  return profile && profile->IsLoaded();
}

Routine Over(float seconds, std::function<void(float, float)> step) {
  for (float progress = 0; progress < 1;) {
    // Waits first, so the step never runs in the frame that started it.
    co_await NextFrame();
    const float before = progress;
    // Capped, so the shares add up to 1 even after a long frame. A time of zero or less gives one
    // step of (1, 1).
    progress = seconds > 0 ? std::min(progress + Time::Delta() / seconds, 1.f) : 1;
    step(progress, progress - before);
  }
}

void Vibrate(int milliseconds) {
  if (auto* vibration = Instance<IVibrationSystem>()) vibration->Vibrate(milliseconds);
}

void VibratePulses(std::initializer_list<float> lengths) {
  std::vector<VibroPattern> pattern;
  for (const float length : lengths) pattern.push_back({length, 4});
  if (auto* vibration = Instance<IVibrationSystem>()) vibration->Vibrate(pattern);
}

float PlayEffect(const Template& effect, Vec3 position) {
  SceneObject* copy = Instantiate(effect, position, {});
  if (!copy) return 0;
  float longest = 0;
  for (ParticleSystem* particles : copy->GetComponentsInChildren<ParticleSystem>()) {
    particles->Play(false);
    longest = std::max(longest, particles->duration);
  }
  // The copy outlasts this call and goes after its longest system, at once if it has none.
  Destroy(copy, longest);
  return longest;
}

}  // namespace Qavo::Hero

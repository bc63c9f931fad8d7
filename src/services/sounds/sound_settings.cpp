/*
 * Chooses and times an object's sounds. An occasion reaches SoundSettingsSimple by a direct call,
 * by SoundRequest or from the distance StepController has counted, and goes to the positioners
 * with that target. Each waits out its delay, applies its own interval and probability, and hands
 * one id to the ISounds service.
 */
#include "services/sounds/sound_settings.h"

#include <algorithm>

#include "core/helpers/random_helpers.h"
#include "core/registry/registry.h"
#include "services/sounds/isounds.h"

namespace Qavo {

void SoundPositioner::Describe(Fields<SoundPositioner>& fields) {
  fields.Required("target", &SoundPositioner::target)
      .Required("randomSounds", &SoundPositioner::randomSounds)
      .Optional("uniqueRandomElementsCount", &SoundPositioner::uniqueRandomElementsCount)
      .Optional("delay", &SoundPositioner::delay)
      .Optional("offset", &SoundPositioner::offset)
      .Optional("probability", &SoundPositioner::probability);
}

void SoundPositioner::Play(Vec3 position) {
  if (Time::Now() - lastTime < offset) return;
  // Stamped before the probability roll, so a failed roll uses up the interval too.
  lastTime = Time::Now();
  if (Random::Range(0.0f, 1.0f) > probability) return;
  if (auto* sounds = Instance<ISounds>()) sounds->Play(GetTrueRandom(), {position});
}

int SoundPositioner::GetTrueRandom() {
  if (randomSounds.empty()) return -1;
  // Dropping the oldest id first leaves room for one more. With a count of 3 and sounds 4, 7 and
  // 9, after 4 and 7 only 9 is allowed; the next call drops 4, denies 7 and 9, and gives 4 again.
  // A count of 1 denies nothing.
  if (!denySounds.empty() && std::ssize(denySounds) >= uniqueRandomElementsCount) denySounds.pop_front();
  std::vector<int> allowed = randomSounds;
  for (const int denied : denySounds) std::erase(allowed, denied);
  return denySounds.emplace_back(RandomElement(allowed.empty() ? randomSounds : allowed));
}

void SoundSettingsSimple::Describe(Fields<SoundSettingsSimple>& fields) {
  fields.Optional("selectors", &SoundSettingsSimple::selectors);
}

void SoundSettingsSimple::Play(EffectTarget target) {
  for (size_t i = 0; i < selectors.size(); ++i) {
    if (selectors[i].target != target) continue;
    if (selectors[i].delay == 0) {
      selectors[i].Play(Owner()->Position());
    } else {
      // The place is read now, so a delayed sound plays where the object was when asked.
      StartRoutine(PlayLater(i, Owner()->Position()));
    }
  }
}

void SoundSettingsSimple::Play(EffectTarget target, Vec3 position) {
  for (size_t i = 0; i < selectors.size(); ++i) {
    if (selectors[i].target == target) StartRoutine(PlayLater(i, position));
  }
}

void SoundSettingsSimple::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::SoundRequest) Play(parameters.Get<EffectTarget>());
}

Routine SoundSettingsSimple::PlayLater(size_t selector, Vec3 position) {
  co_await Seconds(selectors[selector].delay);
  selectors[selector].Play(position);
}

void StepController::Describe(Fields<StepController>& fields) {
  fields.Optional("byMovement", &StepController::byMovement)
      .Optional("stepDistance", &StepController::stepDistance)
      .Operation("PlayFootStepAudio", &StepController::PlayFootStepAudio);
}

void StepController::Start() {
  soundSettings = GetComponent<ISoundSettings>();
  // Without this the first frame would count the distance from the origin as walked.
  lastPosition = Owner()->Position();
}

void StepController::OnFrame() {
  if (!byMovement) return;
  stepDistance.current -= glm::distance(lastPosition, Owner()->Position());
  lastPosition = Owner()->Position();
  // At most one step a frame: with 0.1 left, a move of 0.3 gives -0.2 and a single step.
  if (stepDistance.current >= 0) return;
  PlayStep();
  stepDistance.Refresh();
}

void StepController::PlayFootStepAudio() {
  if (!byMovement) PlayStep();
}

void StepController::PlayStep() {
  if (soundSettings) soundSettings->Play(EffectTarget::Step, Owner()->Position());
}

}  // namespace Qavo

#pragma once

#include <deque>
#include <limits>
#include <vector>

#include "core/messages/bus.h"
#include "core/settings/clamper.h"
#include "core/types/effect_target.h"
#include "engine/prelude.h"

namespace Qavo {

// What an object sounds like on each occasion.
class ISoundSettings {
 public:
  virtual ~ISoundSettings() = default;

  virtual void Play(EffectTarget target) = 0;
  virtual void Play(EffectTarget target, Vec3 position) = 0;
};

// A choice of sounds for one occasion.
struct SoundPositioner {
  static void Describe(Fields<SoundPositioner>& fields);

  void Play(Vec3 position);
  // An id unlike the last uniqueRandomElementsCount - 1, as far as there are that many; -1 when there are
  // none.
  int GetTrueRandom();

  int uniqueRandomElementsCount = 1;
  std::vector<int> randomSounds;
  EffectTarget target = EffectTarget::None;
  float delay = 0;       // seconds
  float offset = 0.25f;  // least seconds between two tries
  float probability = 1;

 private:
  double lastTime = std::numeric_limits<double>::lowest();
  std::deque<int> denySounds;
};

// Plays every positioner of an occasion; also on SoundRequest [EffectTarget].
class SoundSettingsSimple : public Component, public ISoundSettings, public virtual ISubscriber {
 public:
  static void Describe(Fields<SoundSettingsSimple>& fields);

  // At the object's own place, and at once unless the positioner has a delay.
  void Play(EffectTarget target) override;
  // Never sooner than the next frame.
  void Play(EffectTarget target, Vec3 position) override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  std::vector<SoundPositioner> selectors;

 private:
  Routine PlayLater(size_t selector, Vec3 position);
};

// Turns walking into Step occasions of the sound settings on the same object.
class StepController : public Component {
 public:
  static void Describe(Fields<StepController>& fields);

  // For animation events; it does nothing while steps go by movement.
  void PlayFootStepAudio();

  bool byMovement = false;
  Clamper stepDistance{0, 0.75f, 0.75f};  // current is what is left until the next step

 private:
  void Start() override;
  void OnFrame() override;
  void PlayStep();

  Handle<ISoundSettings> soundSettings;
  Vec3 lastPosition{0, 0, 0};
};

}  // namespace Qavo

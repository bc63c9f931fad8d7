#pragma once

#include <map>

#include "services/sounds/sound_settings.h"

namespace Engine {
class AudioSource;
}

namespace Qavo {

NAMED_ENUM(SoundContinuousType, None = 0);

// The sound of one band of a continuous value.
struct SoundContinuousState {
  static void Describe(Fields<SoundContinuousState>& fields);

  // Fades in or out on `host`, when `play` has changed.
  void Play(Component& host, bool play, bool loop);

  Clamper value;  // sounds above min, up to and including max
  std::vector<int> clips;
  float fadeIn = 0.5f, fadeOut = 0.5f;  // seconds

 private:
  Handle<AudioSource> source;
  bool played = false;
  RoutineHandle fadeRoutine;
};

struct SoundContinuous {
  static void Describe(Fields<SoundContinuous>& fields);

  void Check(Component& host, float value);

  SoundContinuousType type = SoundContinuousType::None;
  std::vector<SoundContinuousState> states;
  bool loop = false;
};

// Cross-fades between sounds as a value, such as an engine's speed, moves through their bands.
class SoundSettingsContinuous : public Component, public ISoundSettings {
 public:
  static void Describe(Fields<SoundSettingsContinuous>& fields);

  void Play(float value, SoundContinuousType type);
  // It has no sounds for single occasions.
  void Play(EffectTarget) override {}
  void Play(EffectTarget, Vec3) override {}

  std::vector<SoundContinuous> sounds;

 private:
  std::map<SoundContinuousType, float> values;
};

}  // namespace Qavo

/*
 * Turns a changing value into sounds that fade in and out. SoundSettingsContinuous drops repeats
 * of a value, and SoundContinuous tells each state whether the value lies in its band. A state
 * acts only when that answer changes: on the way in it asks ISounds for a source, and either way
 * it replaces its running Fade.
 */
#include "services/sounds/sound_settings_continuous.h"

#include "core/helpers/random_helpers.h"
#include "core/registry/registry.h"
#include "engine/audio/audio_source.h"
#include "services/sounds/isounds.h"

namespace Qavo {
namespace {

Routine Fade(Handle<AudioSource> source, float from, float to, float seconds) {
  // Zero seconds skips the loop, and the division with it. The source is tested again after each
  // wait, as it may be gone by then.
  for (float elapsed = 0; source && elapsed < seconds; elapsed += Time::Delta()) {
    source->volume = Lerp(from, to, elapsed / seconds);
    co_await NextFrame();
  }
  if (!source) co_return;
  source->volume = to;
  if (to == 0) source->Stop();
}

}  // namespace

void SoundContinuousState::Describe(Fields<SoundContinuousState>& fields) {
  fields.Required("value", &SoundContinuousState::value)
      .Required("clips", &SoundContinuousState::clips)
      .Optional("fadeIn", &SoundContinuousState::fadeIn)
      .Optional("fadeOut", &SoundContinuousState::fadeOut);
}

void SoundContinuousState::Play(Component& host, bool play, bool loop) {
  if (std::exchange(played, play) == play) return;
  if (auto* sounds = Instance<ISounds>(); play && sounds && !clips.empty()) {
    // A loop reuses the source it already has; the last parameter keeps that source out of the
    // pool.
    AudioSource* kept = loop ? source.Get() : nullptr;
    source = sounds->Play(RandomElement(clips), {host.Owner()->Position(), kept, loop});
    if (source) {
      // Set after Play, which copies the template's loop flag to a pooled source.
      source->loop = loop;
      source->Owner()->SetParent(host.Owner());
    }
  }
  // Two fades at once would both write the volume.
  fadeRoutine.Stop();
  if (source)
    fadeRoutine =
        host.StartRoutine(play ? Fade(source, 0, 1, fadeIn) : Fade(source, source->volume, 0, fadeOut));
}

void SoundContinuous::Describe(Fields<SoundContinuous>& fields) {
  fields.Optional("type", &SoundContinuous::type)
      .Required("states", &SoundContinuous::states)
      .Optional("loop", &SoundContinuous::loop);
}

void SoundContinuous::Check(Component& host, float value) {
  // Touching bands do not overlap: with 0 to 10 and 10 to 20, a value of 10 sounds only the first.
  for (SoundContinuousState& state : states)
    state.Play(host, state.value.min < value && value <= state.value.max, loop);
}

void SoundSettingsContinuous::Describe(Fields<SoundSettingsContinuous>& fields) {
  fields.Optional("sounds", &SoundSettingsContinuous::sounds);
}

void SoundSettingsContinuous::Play(float value, SoundContinuousType type) {
  const auto [last, isFirst] = values.emplace(type, value);
  if (!isFirst && std::exchange(last->second, value) == value) return;
  for (SoundContinuous& sound : sounds) {
    if (sound.type == type) sound.Check(*this, value);
  }
}

}  // namespace Qavo

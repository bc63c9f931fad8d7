/*
 * Starts, stops and queries sounds through the Mixer, which owns the playbacks; a source keeps
 * only its settings. Listeners enter and leave the Mixer's list as they are enabled and disabled.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/content/fields.h"

namespace Engine {

void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Optional("clip", &AudioSource::clip)
      .Optional("group", &AudioSource::group)
      .Optional("volume", &AudioSource::volume)
      .Optional("pitch", &AudioSource::pitch)
      .Optional("loop", &AudioSource::loop)
      .Optional("mute", &AudioSource::mute)
      .Optional("playOnEnable", &AudioSource::playOnEnable)
      .Optional("spatialBlend", &AudioSource::spatialBlend)
      .Optional("rolloff", &AudioSource::rolloff)
      .Optional("minDistance", &AudioSource::minDistance)
      .Optional("maxDistance", &AudioSource::maxDistance)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  // Runs even when nothing can start, so Play with no clip silences the previous one. One-shots
  // play on.
  Mixer::Get().Stop(*this, Mixer::Scope::MainClip);
  if (clip && ActiveAndEnabled()) Mixer::Get().Start({.source = this, .clip = clip});
}

// The scale is kept with this playback, on top of the source's own volume. The source's loop flag
// is ignored for it.
void AudioSource::PlayOneShot(const Shared<AudioClip>& shot, float volumeScale) {
  if (shot && ActiveAndEnabled())
    Mixer::Get().Start({.source = this, .clip = shot, .oneShot = true, .scale = volumeScale});
}

void AudioSource::Stop() { Mixer::Get().Stop(*this, Mixer::Scope::Everything); }

bool AudioSource::IsPlaying() const { return Mixer::Get().Find(*this, Mixer::Scope::Everything) != nullptr; }

float AudioSource::PlayedTime() const {
  // The Mixer drops a playback once it is over, so none is found then.
  const Playback* playback = Mixer::Get().Find(*this, Mixer::Scope::MainClip);
  return playback ? static_cast<float>(playback->time) : 0;
}

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

void AudioListener::OnEnabled() { Mixer::Get().listeners.push_back(this); }

void AudioListener::OnDisabled() {
  // The last in the list is the one heard, so removing it hands over to the one enabled before it.
  std::erase_if(Mixer::Get().listeners, [this](const AudioListener* listener) { return listener == this; });
}

}  // namespace Engine

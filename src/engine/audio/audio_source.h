#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace Engine {

// How a sound falls off beyond its source's minDistance: as 1 / distance, or evenly. Both end at maxDistance.
NAMED_ENUM(Rolloff, Logarithmic = 0, Linear = 1);

// Plays clips at its object's place. Fields may be changed at any time; they are heard from the end of the
// frame. An inactive source plays nothing, and deactivating or destroying one stops it. The time scale does
// not affect it.
class AudioSource : public Component {
 public:
  static void Describe(Fields<AudioSource>& fields);

  // Starts `clip` from its beginning, in place of what Play started before.
  void Play();
  // Plays a clip once, on top of whatever else the source is playing.
  void PlayOneShot(const Shared<AudioClip>& shot, float volumeScale = 1);
  // One-shots too.
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip that Play started; 0 when it is over.
  float PlayedTime() const;

  Shared<AudioClip> clip;
  std::string group;  // mixer group, see Audio::SetGroupLevel
  float volume = 1;   // heard within 0..1
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;

  float spatialBlend = 0;  // 0: the same everywhere; 1: from its place, as the AudioListener hears it
  Rolloff rolloff = Rolloff::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;

 private:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
};

// The ears for spatial sources; put one on the camera. The one enabled last counts. With none, nothing is
// spatial.
class AudioListener : public Component {
 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Engine

#pragma once

#include "core/registry/small_behaviours.h"

namespace Qavo {

// Announces an audio source when it starts: SetAudioSource [source, type, itself].
class ItemAudioSource : public Component, public Sender {
 public:
  static void Describe(Fields<ItemAudioSource>& fields);

  AudioSourceType type = AudioSourceType::None;
  Handle<AudioSource> audioSource;

 private:
  void Start() override;
};

}  // namespace Qavo

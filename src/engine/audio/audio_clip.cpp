#include "engine/audio/audio_clip.h"

#include "engine/content/resources.h"

namespace Engine {

Shared<AudioClip> AudioClip::FromFile(const ResourceFile& file) {
  auto clip = std::make_shared<AudioClip>();
  clip->wave = WaveFile::Decode(file.bytes);
  return clip;
}

}  // namespace Engine

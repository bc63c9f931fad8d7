#pragma once

#include <string_view>

#include "engine/audio/wave_file.h"
#include "engine/base/object.h"

namespace Engine {

struct ResourceFile;

// A sound held in memory.
class AudioClip : public SharedObject {
 public:
  static constexpr std::string_view kExtensions[] = {".wav"};
  static Shared<AudioClip> FromFile(const ResourceFile& file);

  // Seconds at pitch 1.
  float Length() const { return static_cast<float>(wave.Frames()) / static_cast<float>(wave.rate); }

  WaveFile wave;  // only a mono clip is heard from a direction
};

}  // namespace Engine

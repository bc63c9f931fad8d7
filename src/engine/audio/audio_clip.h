#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/wave_file.h"
#include "engine/base/object.h"

namespace Engine {

struct ResourceFile;

// A sound held in memory, or, when it is long and lies in a file of our own layout, read from there as it
// plays (music).
class AudioClip : public SharedObject {
 public:
  static constexpr std::string_view kExtensions[] = {".wav"};
  static Shared<AudioClip> FromFile(const ResourceFile& file);

  // Sounds with more samples than this are streamed where they can be: a few seconds of stereo.
  static constexpr size_t kLongestHeld = 512 * 1024;

  // Where a streamed clip's samples are: 16-bit, interleaved, `channels` a frame, at `wave.rate`.
  struct Stream {
    std::string file;
    size_t offset = 0;  // bytes from the start of the file
    size_t frames = 0;
  };

  size_t Frames() const { return stream ? stream->frames : wave.Frames(); }
  // Seconds at pitch 1.
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(wave.rate); }

  // Up to `count` frames from `first` on, interleaved; fewer at the end, none for a file that went away.
  std::vector<int16_t> Read(size_t first, size_t count) const;

  // Every sample, wherever they are.
  std::vector<int16_t> Samples() const { return Read(0, Frames()); }

  WaveFile wave;  // only a mono clip is heard from a direction; no samples when streamed
  std::optional<Stream> stream;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The content of a WAV file.
struct WaveFile {
  // Takes any sample format and gives 16-bit mono or stereo. Throws std::runtime_error for a damaged file.
  static WaveFile Decode(std::string_view bytes);
  std::string Encode() const;

  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }

  int rate = 44100;              // frames a second
  int channels = 1;              // 1 or 2
  std::vector<int16_t> samples;  // interleaved
};

}  // namespace Engine

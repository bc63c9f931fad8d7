#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The content of a WAV file.
struct WaveFile {
  // Takes any sample format and gives 16-bit mono or stereo. Throws std::runtime_error for a damaged file.
  static WaveFile Decode(std::string_view bytes);
  std::string Encode() const;

  // Where the samples lie in a file of the layout that Encode writes, which can be read as it stands.
  struct Layout {
    int rate;
    int channels;
    size_t offset;   // bytes
    size_t samples;  // 16-bit, interleaved
  };
  static std::optional<Layout> PlainLayout(std::string_view bytes);

  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }

  int rate = 44100;              // frames a second
  int channels = 1;              // 1 or 2
  std::vector<int16_t> samples;  // interleaved
};

}  // namespace Engine

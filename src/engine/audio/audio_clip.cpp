/*
 * Chooses at loading whether a clip holds its samples or streams them from disk, and serves both
 * kinds through Read.
 */
#include "engine/audio/audio_clip.h"

#include <fcntl.h>

#include <algorithm>
#include <filesystem>

#include "engine/content/resources.h"
#include "engine/platform/file_descriptor.h"

namespace Engine {
namespace {

// The origin of a file in a folder is its path; one in a bundle or in memory is not on disk as it stands.
bool LiesOnDisk(const ResourceFile& file) {
  std::error_code failed;
  // The sizes must agree because the sample offset was worked out from the bytes in memory and is
  // later applied to the file.
  return std::filesystem::is_regular_file(file.origin, failed) &&
         std::filesystem::file_size(file.origin, failed) == file.bytes.size() && !failed;
}

}  // namespace

Shared<AudioClip> AudioClip::FromFile(const ResourceFile& file) {
  auto clip = std::make_shared<AudioClip>();
  if (const auto layout = WaveFile::PlainLayout(file.bytes);
      layout && layout->samples > kLongestHeld && LiesOnDisk(file)) {
    // Rate and channel count are kept even without samples, as Length and Read depend on them.
    clip->wave = {layout->rate, layout->channels, {}};
    clip->stream =
        Stream{file.origin, layout->offset, layout->samples / static_cast<size_t>(layout->channels)};
    return clip;
  }
  clip->wave = WaveFile::Decode(file.bytes);
  return clip;
}

std::vector<int16_t> AudioClip::Read(size_t first, size_t count) const {
  const auto channels = static_cast<size_t>(wave.channels);
  first = std::min(first, Frames());
  // Subtracting cannot wrap, since first was limited just before. Of 100 frames, asking for 20
  // from 90 gives 10.
  count = std::min(count, Frames() - first);
  if (!stream) {
    const auto from = wave.samples.begin() + static_cast<ptrdiff_t>(first * channels);
    return {from, from + static_cast<ptrdiff_t>(count * channels)};
  }
  std::vector<int16_t> samples(count * channels);
  const FileDescriptor file(open(stream->file.c_str(), O_RDONLY | O_CLOEXEC));
  const size_t bytes = samples.size() * sizeof(int16_t);
  size_t done = 0;
  // pread may return less than was asked, so it goes on until all is read, the file ends or an
  // error occurs.
  while (file && done < bytes) {
    const ssize_t got = pread(file.id, reinterpret_cast<char*>(samples.data()) + done, bytes - done,
                              static_cast<off_t>(stream->offset + first * channels * sizeof(int16_t) + done));
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  // Keeps whole frames only: 10 bytes of stereo are 5 samples, cut to 4.
  samples.resize(done / sizeof(int16_t) / channels * channels);
  return samples;
}

}  // namespace Engine

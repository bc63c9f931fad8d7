/*
 * Reads and writes WAV data held in memory. Decode first tries PlainLayout, which recognises the
 * exact 44-byte header that Encode writes, and then copies the samples as they are; everything
 * else goes through SDL's loader and converter. A change to the header in Encode therefore needs
 * the same change in PlainLayout, or its files fall back to the slower path.
 */
#include "engine/audio/wave_file.h"

#include <SDL_audio.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {

// Starts from the last byte, the highest one: 44 AC 00 00 in hexadecimal gives 0xAC44, or 44100.
uint32_t Little(std::string_view bytes, size_t at, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// Sounds of some megabytes are read while a game runs, so those of the layout that Encode writes are copied
// once, and nothing else is converted.
std::optional<WaveFile> DecodePlain(std::string_view bytes) {
  const std::optional<WaveFile::Layout> layout = WaveFile::PlainLayout(bytes);
  if (!layout) return std::nullopt;
  WaveFile wave{layout->rate, layout->channels, {}};
  wave.samples.resize(layout->samples);
  std::memcpy(wave.samples.data(), bytes.data() + layout->offset, layout->samples * sizeof(int16_t));
  return wave;
}

}  // namespace

std::optional<WaveFile::Layout> WaveFile::PlainLayout(std::string_view bytes) {
  constexpr size_t kHeader = 44;
  // The samples are copied without swapping bytes, which is right only where memory has the file's
  // byte order.
  if constexpr (std::endian::native != std::endian::little) return std::nullopt;
  if (bytes.size() < kHeader || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 8) != "WAVEfmt " ||
      Little(bytes, 16, 4) != 16 || Little(bytes, 20, 2) != 1 || Little(bytes, 34, 2) != 16 ||
      bytes.substr(36, 4) != "data") {
    return std::nullopt;
  }
  const uint32_t channels = Little(bytes, 22, 2), size = Little(bytes, 40, 4);
  // The subtraction cannot wrap, since the size was checked above. Whole frames are required: 6
  // bytes of stereo, at 4 a frame, are left to SDL.
  if ((channels != 1 && channels != 2) || size > bytes.size() - kHeader || size % (2 * channels) != 0)
    return std::nullopt;
  return Layout{static_cast<int>(Little(bytes, 24, 4)), static_cast<int>(channels), kHeader,
                size / sizeof(int16_t)};
}

WaveFile WaveFile::Decode(std::string_view bytes) {
  if (std::optional<WaveFile> plain = DecodePlain(bytes)) return std::move(*plain);
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data,
                      &size)) {
    throw std::runtime_error(SDL_GetError());
  }
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, &SDL_FreeWAV);

  // The rate is kept, so only the sample format and the number of channels are converted.
  WaveFile wave{format.freq, std::min<int>(format.channels, 2), {}};
  SDL_AudioCVT conversion;
  if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(wave.channels), wave.rate) < 0) {
    throw std::runtime_error(SDL_GetError());
  }
  // SDL converts in place and may need `len_mult` times the input on the way. The extra sample
  // covers a division that rounds down: 3 bytes times 1 need two samples, not one.
  wave.samples.resize(size_t{size} * conversion.len_mult / sizeof(int16_t) + 1);
  conversion.buf = reinterpret_cast<Uint8*>(wave.samples.data());
  conversion.len = static_cast<int>(size);
  std::copy_n(data, size, conversion.buf);
  if (SDL_ConvertAudio(&conversion) < 0) throw std::runtime_error(SDL_GetError());
  // `len_cvt` is the length in bytes after conversion, so the spare room is cut off here.
  wave.samples.resize(conversion.len_cvt / sizeof(int16_t));
  return wave;
}

std::string WaveFile::Encode() const {
  std::string bytes;
  const auto put = [&bytes](size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  const size_t dataSize = samples.size() * 2;
  bytes += "RIFF";
  // The size leaves out the first 8 bytes, the tag and this number itself: 44 - 8 = 36.
  put(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // size of the format chunk
  put(1, 2);   // PCM
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * 2, 4);  // bytes a second
  put(channels * 2, 2);         // bytes a frame
  put(16, 2);                   // bits a sample
  bytes += "data";
  put(dataSize, 4);
  for (const int16_t sample : samples) put(static_cast<uint16_t>(sample), 2);
  return bytes;
}

}  // namespace Engine

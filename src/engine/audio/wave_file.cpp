#include "engine/audio/wave_file.h"

#include <SDL_audio.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {

WaveFile WaveFile::Decode(std::string_view bytes) {
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data,
                      &size)) {
    throw std::runtime_error(SDL_GetError());
  }
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, &SDL_FreeWAV);

  WaveFile wave{format.freq, std::min<int>(format.channels, 2), {}};
  SDL_AudioCVT conversion;
  if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(wave.channels), wave.rate) < 0) {
    throw std::runtime_error(SDL_GetError());
  }
  wave.samples.resize(size_t{size} * conversion.len_mult / sizeof(int16_t) + 1);
  conversion.buf = reinterpret_cast<Uint8*>(wave.samples.data());
  conversion.len = static_cast<int>(size);
  std::copy_n(data, size, conversion.buf);
  if (SDL_ConvertAudio(&conversion) < 0) throw std::runtime_error(SDL_GetError());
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

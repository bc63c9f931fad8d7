/*
 * Mixes notes into two channels and turns the result into 16-bit samples. Add also feeds a third
 * buffer, toRoom, from which AddRoom makes the reverberation when a Finish method runs. Finishing
 * changes the buffers, so a mix should be finished only once, after its last note.
 */
#include "mix.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Bake {
namespace {

// Two seconds, by which echoes that fall to 0.001 in 1.3 seconds are down to about 0.00002.
constexpr size_t kRoomTail = 2 * kSampleRate;

size_t FramesOf(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

// A small warm room: damped echoes of unrelated lengths, smeared by all-pass filters.
Samples Reverberate(const Samples& input, size_t spread) {
  constexpr float kDecaySeconds = 1.3f, kDamping = 0.4f;
  Samples output(input.size());
  for (const size_t delay : {1051, 1223, 1361, 1499, 1637, 1811}) {
    Samples line(delay + spread);
    // A longer line repeats less often, so it must lose more on each pass for all lines to fall to
    // 0.001 in the same time.
    const float feedback = std::pow(0.001f, static_cast<float>(line.size()) / (kDecaySeconds * kSampleRate));
    float damped = 0;
    for (size_t i = 0; i < input.size(); ++i) {
      float& slot = line[i % line.size()];
      output[i] += 0.2f * slot;
      // Keeps 0.4 of the previous value, which dulls the echo a little more on every pass.
      damped = std::lerp(slot, damped, kDamping);
      slot = input[i] + feedback * damped;
    }
  }
  for (const size_t delay : {523, 379, 197}) {
    Samples line(delay + spread);
    for (size_t i = 0; i < output.size(); ++i) {
      float& slot = line[i % line.size()];
      // Using the same 0.55 here and below, with opposite signs, smears the sound in time without
      // favouring any frequency.
      const float fed = output[i] + 0.55f * slot;
      output[i] = slot - 0.55f * fed;
      slot = fed;
    }
  }
  return output;
}

float PeakOf(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

Engine::WaveFile Normalised(const Samples& interleaved, int channels, float peak) {
  const float loudest = PeakOf(interleaved);
  // Also catches an empty mix, and keeps the division below from blowing up.
  if (!(loudest > 1e-6f)) throw std::runtime_error("the recipe makes no sound");
  Engine::WaveFile wave{kSampleRate, channels, {}};
  // With a peak of 0.9 the loudest sample becomes 29490. A peak above 1 would not fit 16 bits.
  const float scale = 32767 * peak / loudest;
  for (const float sample : interleaved)
    wave.samples.push_back(static_cast<int16_t>(std::lround(sample * scale)));
  return wave;
}

}  // namespace

// The time must not be negative. All three buffers are kept at one length, which Mono and AddRoom
// count on.
void Mix::Add(const Samples& note, double seconds, float gain, float pan, float reverb) {
  const size_t start = FramesOf(seconds);
  const size_t size = std::max(toRoom.size(), start + note.size());
  for (Samples* samples : {&channels[0], &channels[1], &toRoom}) samples->resize(size);
  // Keeps the total power the same wherever the note sits: factors of 1 and 1 in the centre, 1.41
  // and 0 at the far left.
  const float left = gain * std::sqrt(1 - pan), right = gain * std::sqrt(1 + pan);
  for (size_t i = 0; i < note.size(); ++i) {
    channels[0][start + i] += note[i] * left;
    channels[1][start + i] += note[i] * right;
    toRoom[start + i] += note[i] * gain * reverb;
  }
}

Engine::WaveFile Mix::FinishEffect(float peak) {
  AddRoom();
  Samples samples = Mono();
  const float inaudible = PeakOf(samples) * 0.004f;
  while (!samples.empty() && std::abs(samples.back()) <= inaudible) samples.pop_back();
  // At most a quarter of a very short sound is faded, and the last sample lands on 0.
  const size_t fade = std::min(samples.size() / 4, FramesOf(0.03));
  for (size_t i = 0; i < fade; ++i)
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  return Normalised(samples, 1, peak);
}

Engine::WaveFile Mix::FinishLoop(double seconds, float peak, bool stereo) {
  AddRoom();
  if (!stereo) channels[0] = Mono();
  const size_t count = stereo ? 2 : 1, frames = FramesOf(seconds);
  Samples interleaved(frames * count);
  for (size_t side = 0; side < count; ++side) {
    for (size_t i = 0; i < channels[side].size(); ++i)
      interleaved[i % frames * count + side] += channels[side][i];
  }
  return Normalised(interleaved, static_cast<int>(count), peak);
}

void Mix::AddRoom() {
  // A dry mix skips the room and so gains no silent tail.
  if (PeakOf(toRoom) == 0) return;
  toRoom.resize(toRoom.size() + kRoomTail);
  for (size_t side = 0; side < 2; ++side) {
    // The right side's delays are 31 samples longer, so the two sides echo differently and the
    // room sounds wide.
    const Samples room = Reverberate(toRoom, side * 31);
    channels[side].resize(room.size());
    for (size_t i = 0; i < room.size(); ++i) channels[side][i] += room[i];
  }
}

// A plain sum is enough, because Normalised sets the final level.
Samples Mix::Mono() const {
  Samples mono = channels[0];
  for (size_t i = 0; i < mono.size(); ++i) mono[i] += channels[1][i];
  return mono;
}

}  // namespace Bake

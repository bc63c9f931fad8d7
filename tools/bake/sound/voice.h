#pragma once

#include <cstdint>
#include <vector>

namespace Bake {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Frequencies in hertz, passed at even intervals in the course of a note. Empty means "not used".
using Sweep = std::vector<float>;

// An oscillator through a filter and an envelope: a layer of an effect, or one partial of an instrument.
// Times are seconds.
struct Voice {
  Wave wave = Wave::Sine;
  float gain = 1;
  float ratio = 1;  // to the note's frequency
  Sweep pitch{};    // instead of the note's frequency
  float drop = 1;   // starts at this multiple of its pitch and falls to it quickly, like a drum skin

  float attack = 0.003f;
  float decay = 0;    // to fall by 60 dB towards `sustain`; 0 holds the level
  float sustain = 0;  // 0..1
  float fade = 0;     // above 0, the level also falls to silence at the note's end, as (time left) ^ fade
  float release = 0.01f;

  Sweep lowpass{}, highpass{}, bandpass{};
  float resonance = 0.7f;
  float brightness = 0;  // above 0, a low-pass this many times the pitch that opens and closes with the level

  float vibratoRate = 0, vibratoDepth = 0;  // hertz, semitones
  float tremoloRate = 0, tremoloDepth = 0;  // hertz, 0..1
  float fmRatio = 0, fmDepth = 0;           // of a sine that bends the phase, more while the voice is loud
};

// Adds one note, held for `length` and then released, to the start of `samples`, which grows to hold it.
// The note starts and ends at zero.
void RenderVoice(const Voice& voice, float frequency, float length, uint32_t noiseSeed, Samples& samples);

}  // namespace Bake

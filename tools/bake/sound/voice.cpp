/*
 * Renders one voice of a note, sample by sample. For each sample RenderVoice works out the
 * envelope's level and the momentary pitch, takes a value from the oscillator, sends it through
 * the filters in use and adds it to the buffer. The oscillator's phase and the filters' memory
 * carry over from one sample to the next, so the samples must be computed in order.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kStep = 1.0f / kSampleRate;
constexpr float kSixtyDecibels = 6.908f;  // ln 1000
constexpr float kDropSeconds = 0.022f;
// Below half the sample rate, 22050 Hz, where the tangent in Filter::Run would grow without bound.
constexpr float kHighestHertz = 16000;

// Moves by equal ratios, not equal steps: {100, 400} gives 200 halfway. Past the note's end it
// stays at the last point. The sweep must not be empty, as its size less 1 would wrap around.
float SweepAt(const Sweep& sweep, float progress) {
  const float place = std::min(progress, 1.0f) * static_cast<float>(sweep.size() - 1);
  const size_t index = static_cast<size_t>(place);
  if (index + 1 >= sweep.size()) return sweep.back();
  return sweep[index] * std::pow(sweep[index + 1] / sweep[index], place - static_cast<float>(index));
}

// Rounds off a jump of the wave at phase 0, which would otherwise alias into harsh overtones.
float EdgeCorrection(float phase, float advance) {
  // `advance` is the phase covered by one sample, so only the samples next to the jump change. At
  // the jump itself the correction is -1 after it and 1 before it, which brings a saw to 0 from
  // both sides.
  if (phase < advance) return -std::pow(1 - phase / advance, 2.0f);
  if (phase > 1 - advance) return std::pow(1 + (phase - 1) / advance, 2.0f);
  return 0;
}

float Oscillate(Wave wave, float phase, float advance, std::minstd_rand& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * phase);
    case Wave::Triangle: return 1 - 4 * std::abs(std::fmod(phase + 0.25f, 1.0f) - 0.5f);
    case Wave::Saw: return 0.8f * (2 * phase - 1 - EdgeCorrection(phase, advance));
    case Wave::Square:
      // A square also jumps at phase 0.5, in the other direction, hence the second correction,
      // half a turn on and subtracted.
      return 0.6f * ((phase < 0.5f ? 1.0f : -1.0f) + EdgeCorrection(phase, advance) -
                     EdgeCorrection(std::fmod(phase + 0.5f, 1.0f), advance));
    case Wave::Noise:
      return 2 * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
  }
  return 0;
}

// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
 public:
  struct Bands {
    float low, band, high;
  };

  // `first` and `second` are the memory of one signal, so each filter in a chain needs its own
  // object. The tangent is worked out anew only when the cut-off changes.
  Bands Run(float input, float cutoff, float resonance) {
    if (cutoff != tunedTo) gain = std::tan(kPi * std::min(cutoff, kHighestHertz) * kStep);
    tunedTo = cutoff;
    const float damping = 1 / resonance;
    const float band = (first + gain * (input - second)) / (1 + gain * (gain + damping));
    const float low = second + gain * band;
    first = 2 * band - first;
    second = 2 * low - second;
    return {low, band, input - damping * band - low};
  }

 private:
  float tunedTo = 0, gain = 0, first = 0, second = 0;
};

float Ease(float progress) {
  return progress >= 1 ? 1 : 0.5f - 0.5f * std::cos(kPi * std::max(progress, 0.0f));
}

float LevelAt(const Voice& voice, float time, float length, float end) {
  // The least attack and release times keep a voice that asks for 0 from starting or ending with a
  // click.
  const float attack = std::max(voice.attack, 0.001f);
  const float sinceAttack = std::max(time - attack, 0.0f);
  float level = Ease(time / attack) * Ease((end - time) / std::max(voice.release, 0.004f));
  // After `decay` seconds a thousandth of the way down to `sustain` is left.
  if (voice.decay > 0)
    level *= std::lerp(voice.sustain, 1.0f, std::exp(-kSixtyDecibels * sinceAttack / voice.decay));
  // Measured against `length`, not `end`, so the release is already silent. With a fade of 2, a
  // quarter of the level is left halfway.
  if (voice.fade > 0)
    level *= std::pow(std::max(1 - sinceAttack / std::max(length - attack, kStep), 0.0f), voice.fade);
  return level;
}

}  // namespace

void RenderVoice(const Voice& voice, float frequency, float length, uint32_t noiseSeed, Samples& samples) {
  // A partial this high is left out, as the limit on `advance` below would otherwise sound it at
  // the wrong pitch.
  if (voice.wave != Wave::Noise && voice.pitch.empty() && frequency * voice.ratio > kHighestHertz) return;
  float end = length + voice.release;
  // A voice that decays to nothing need not be computed to the note's end: an attack of 0.003, a
  // decay of 0.5 and a release of 0.01 stop after 0.513 seconds.
  if (voice.decay > 0 && voice.sustain == 0) end = std::min(end, voice.attack + voice.decay + voice.release);
  const size_t count = static_cast<size_t>(end * kSampleRate);
  // Never shrinks, because other voices of the note may already be in the buffer.
  samples.resize(std::max(samples.size(), count));

  std::minstd_rand noise(noiseSeed * 7919 + 104729);
  Filter lowpass, highpass, bandpass, tone;
  float phase = 0, fmPhase = 0;
  for (size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) * kStep;
    const float progress = time / length;
    const float level = LevelAt(voice, time, length, end);

    float hertz = voice.pitch.empty() ? frequency * voice.ratio : SweepAt(voice.pitch, progress);
    // With a drop of 3 the pitch starts at 3 times its value and is at 1.74 times after 0.022
    // seconds.
    if (voice.drop != 1) hertz *= 1 + (voice.drop - 1) * std::exp(-time / kDropSeconds);
    if (voice.vibratoDepth != 0) {
      hertz *= std::exp2(voice.vibratoDepth / 12 * std::sin(2 * kPi * voice.vibratoRate * time));
    }
    const float advance = std::min(hertz, kHighestHertz) * kStep;
    // The bend goes into a copy, so it does not build up in `phase`. It is wrapped to 0..1, the
    // range Oscillate expects.
    float bent = phase;
    if (voice.fmDepth != 0) {
      bent += voice.fmDepth * level * std::sin(2 * kPi * fmPhase) / (2 * kPi);
      bent -= std::floor(bent);
      fmPhase = std::fmod(fmPhase + advance * voice.fmRatio, 1.0f);
    }
    float sample = Oscillate(voice.wave, bent, advance, noise);
    phase += advance;
    phase -= std::floor(phase);

    // With a brightness of 4 the cut-off is 5 times the pitch at full level and sinks towards the
    // pitch itself as the voice fades.
    if (voice.brightness > 0) sample = tone.Run(sample, hertz * (1 + voice.brightness * level), 0.7f).low;
    if (!voice.lowpass.empty())
      sample = lowpass.Run(sample, SweepAt(voice.lowpass, progress), voice.resonance).low;
    if (!voice.highpass.empty())
      sample = highpass.Run(sample, SweepAt(voice.highpass, progress), voice.resonance).high;
    if (!voice.bandpass.empty())
      sample = bandpass.Run(sample, SweepAt(voice.bandpass, progress), voice.resonance).band;
    if (voice.tremoloDepth != 0) {
      // Swings between full volume and 1 - depth, starting at full.
      sample *= 1 - voice.tremoloDepth * (0.5f - 0.5f * std::cos(2 * kPi * voice.tremoloRate * time));
    }
    samples[i] += sample * level * voice.gain;
  }
}

}  // namespace Bake

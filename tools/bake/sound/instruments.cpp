/*
 * Holds the table of instruments and looks them up by name. Small helper functions build the kinds
 * of voice that recur, and the table combines them with a few voices written out in full.
 * FindInstrument walks the table, which is built once, and hands out references into it.
 */
#include "instruments.h"

#include <stdexcept>
#include <string>

namespace Bake {
namespace {

// A partial of something struck: it rings for `decay` however short the note is.
Voice Ring(float ratio, float gain, float decay) {
  // Decay and release are equal, so a note that ends early fades no faster than one that is held.
  return {.gain = gain, .ratio = ratio, .attack = 0.002f, .decay = decay, .release = decay};
}

// A partial of a string, which is damped when the note ends.
Voice String(float ratio, float gain, float decay) {
  return {.gain = gain, .ratio = ratio, .decay = decay, .release = 0.22f};
}

// A partial of blown air. Unlike Ring and String it sets a sustain level, so a long note holds
// instead of dying away, and it swells in over a slower attack.
Voice Breath(float ratio, float gain) {
  return {.gain = gain,
          .ratio = ratio,
          .attack = 0.045f,
          .decay = 2.5f,
          .sustain = 0.65f,
          .release = 0.11f,
          .vibratoRate = 5.2f,
          .vibratoDepth = 0.09f};
}

Voice PadSaw(float ratio) {
  return {
      .wave = Wave::Saw, .gain = 0.13f, .ratio = ratio, .attack = 0.35f, .release = 0.6f, .brightness = 2.2f};
}

// The gain is a parameter because the two copies in the brass are unequal: 0.45 at the note's own
// ratio and 0.2 at 1.004.
Voice BrassSaw(float ratio, float gain) {
  return {.wave = Wave::Saw,
          .gain = gain,
          .ratio = ratio,
          .drop = 0.97f,
          .attack = 0.035f,
          .decay = 1.2f,
          .sustain = 0.6f,
          .release = 0.09f,
          .brightness = 4.5f,
          .vibratoRate = 5,
          .vibratoDepth = 0.05f};
}

// The tone of a drum, with its pitch given in hertz instead of as a ratio. Release equals decay,
// as in Ring.
Voice Skin(float hertz, float drop, float gain, float decay) {
  return {.gain = gain, .pitch = {hertz}, .drop = drop, .attack = 0.001f, .decay = decay, .release = decay};
}

Voice Rattle(float hertz, float gain, float attack, float decay) {
  return {.wave = Wave::Noise,
          .gain = gain,
          .attack = attack,
          .decay = decay,
          .release = decay,
          .bandpass = {hertz},
          .resonance = 1.1f};
}

// The table is built on the first call and lives until the program ends, so references to its
// entries stay valid. Each row gives the name, octave and voices, and the drums add a final true.
// Their octave of 0 is a filler, since they have no pitch.
const std::vector<Instrument>& Instruments() {
  static const std::vector<Instrument> instruments = {
      {"marimba", 4, {Ring(1, 0.8f, 1.0f), Ring(4, 0.2f, 0.25f), Ring(9.9f, 0.04f, 0.07f)}},
      {"bell",
       5,
       {Ring(1, 0.5f, 1.6f), Ring(2, 0.14f, 0.9f), Ring(2.76f, 0.1f, 0.5f), Ring(5.4f, 0.04f, 0.2f)}},
      {"musicbox", 5, {Ring(1, 0.55f, 1.8f), Ring(3, 0.06f, 0.6f), Ring(6.27f, 0.06f, 0.18f)}},
      {"steeldrum",
       4,
       {Ring(1, 0.55f, 1.1f), Ring(2.005f, 0.32f, 0.8f), Ring(3.01f, 0.14f, 0.45f),
        Ring(4.02f, 0.06f, 0.25f)}},
      {"pluck",
       3,
       {String(1, 0.5f, 2.2f), String(2, 0.3f, 1.3f), String(3, 0.17f, 0.8f), String(4, 0.08f, 0.5f),
        String(6, 0.04f, 0.25f), String(7, 0.025f, 0.15f)}},
      {"piano",
       4,
       {{.gain = 0.55f, .decay = 3.5f, .release = 0.2f, .fmRatio = 1, .fmDepth = 1.3f},
        String(2.003f, 0.08f, 1.5f),
        String(7, 0.015f, 0.15f)}},
      {"flute",
       5,
       {Breath(1, 0.42f), Breath(2, 0.09f), Breath(3, 0.035f), Rattle(2400, 0.025f, 0.02f, 0.25f)}},
      {"brass", 4, {BrassSaw(1, 0.45f), BrassSaw(1.004f, 0.2f)}},
      {"chip",
       5,
       {{.wave = Wave::Square,
         .gain = 0.45f,
         .decay = 0.9f,
         .sustain = 0.4f,
         .release = 0.04f,
         .brightness = 6}}},
      {"pad", 3, {PadSaw(0.996f), PadSaw(1), PadSaw(1.005f)}},
      {"bass",
       2,
       {{.gain = 0.55f, .attack = 0.006f, .decay = 2.2f, .sustain = 0.3f, .release = 0.06f},
        {.wave = Wave::Saw,
         .gain = -0.3f,
         .attack = 0.006f,
         .decay = 1.4f,
         .sustain = 0.25f,
         .release = 0.06f,
         .brightness = 6}}},
      {"kick", 0, {Skin(54, 3.4f, 0.85f, 0.38f), Rattle(1500, 0.06f, 0.001f, 0.03f)}, true},
      {"snare", 0, {Skin(185, 1.5f, 0.3f, 0.15f), Rattle(3000, 0.5f, 0.001f, 0.24f)}, true},
      {"clap",
       0,
       {{.wave = Wave::Noise,
         .gain = 0.9f,
         .attack = 0.001f,
         .decay = 0.2f,
         .release = 0.2f,
         .bandpass = {1400},
         .resonance = 1.4f,
         .tremoloRate = 85,
         .tremoloDepth = 0.7f}},
       true},
      {"hat", 0, {Rattle(9000, 0.2f, 0.001f, 0.08f)}, true},
      {"shaker", 0, {Rattle(6500, 0.13f, 0.014f, 0.11f)}, true},
      {"tom", 0, {Skin(120, 1.7f, 0.6f, 0.4f)}, true},
      {"wood", 0, {Skin(880, 1.1f, 0.35f, 0.09f), Skin(2350, 1, 0.1f, 0.04f)}, true},
      {"cymbal", 0, {Rattle(7500, 0.2f, 0.003f, 1.8f)}, true},
  };
  return instruments;
}

}  // namespace

// The name must match exactly, including case.
const Instrument& FindInstrument(std::string_view name) {
  std::string known;
  for (const Instrument& instrument : Instruments()) {
    if (instrument.name == name) return instrument;
    // Names that did not match are collected on the way, so the list is complete exactly when the
    // search has failed.
    known += " " + std::string(instrument.name);
  }
  throw std::runtime_error("no instrument '" + std::string(name) + "'; there are:" + known);
}

}  // namespace Bake

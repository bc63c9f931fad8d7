#pragma once

#include <string_view>
#include <vector>

#include "voice.h"

namespace Bake {

// Voices that sound together for each note. Their gains are set so that a band of them at gain 1 is in
// balance.
struct Instrument {
  std::string_view name;
  int octave;  // in which it plays a chord's tones unless told otherwise
  std::vector<Voice> voices;
  bool drum = false;  // has no pitch, and "x" strikes it once
};

// Throws std::runtime_error, listing the instruments, for an unknown name.
const Instrument& FindInstrument(std::string_view name);

}  // namespace Bake

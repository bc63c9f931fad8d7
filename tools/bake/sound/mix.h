#pragma once

#include <array>

#include "engine/audio/wave_file.h"
#include "voice.h"

namespace Bake {

// The two channels that notes are added to, and their way to a finished file.
class Mix {
 public:
  // `pan` runs from -1 (left) to 1; `reverb` is how much of the note also goes to the room.
  void Add(const Samples& note, double seconds, float gain, float pan, float reverb);

  // Mono, cut where it has died away, its loudest sample at `peak`.
  Engine::WaveFile FinishEffect(float peak);
  // Exactly `seconds` long. What rings on past the end is laid over the start, so the loop has no seam.
  Engine::WaveFile FinishLoop(double seconds, float peak, bool stereo);

 private:
  void AddRoom();
  Samples Mono() const;

  std::array<Samples, 2> channels;
  Samples toRoom;
};

}  // namespace Bake

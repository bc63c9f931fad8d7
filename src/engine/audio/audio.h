#pragma once

#include <string_view>
#include <vector>

// Sound output and the mixer. What is playing, and how far it has got, follows the engine's unscaled clock
// and not the device's, so a run is the same with any output or none.
namespace Engine::Audio {

enum class Output {
  None,      // silent; the state until Open is called
  Device,    // the system's default device
  Loopback,  // mixed in step with the frames and kept for TakeHeard
};

// False, and silent, when that output is not to be had.
bool Open(Output output);
void Close();

inline constexpr int kLoopbackRate = 44100;
// What the loopback output has mixed since the last call: stereo, interleaved, -1..1.
std::vector<float> TakeHeard();

// Mixer groups are paths such as "Master/Music". A sound is scaled by its group's level and by that of every
// group above it. A level is in decibels and is 0 until set.
void SetGroupLevel(std::string_view group, float decibels);
float GroupLevel(std::string_view group);

// Scales everything, 0..1.
void SetVolume(float volume);
float Volume();

// How many times a clip was started.
int SoundsPlayed();

}  // namespace Engine::Audio

namespace Engine {

void RegisterAudio();

}  // namespace Engine

/*
 * Passes the public audio calls on to the single Mixer and registers the audio types and systems.
 * Levels, volume and playbacks live in the Mixer, so they can be set and tracked with no output
 * open.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/content/types.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace Audio {

bool Open(Output output) {
  // The old output goes first, so a failed opening leaves silence and not the previous output.
  Close();
  if (output == Output::None) return true;
  std::unique_ptr<VoiceOutput> opened = OpenOpenAlOutput(output == Output::Loopback);
  if (!opened) {
    Log::Warning("There is no sound device; the game runs silent");
    return false;
  }
  Mixer::Get().SetOutput(std::move(opened));
  return true;
}

void Close() { Mixer::Get().SetOutput(nullptr); }

// Hands the buffer over and leaves an empty one, so no sample is returned twice.
std::vector<float> TakeHeard() { return std::exchange(Mixer::Get().heard, {}); }

void SetGroupLevel(std::string_view group, float decibels) {
  Mixer::Get().groupLevels[std::string(group)] = decibels;
}

float GroupLevel(std::string_view group) {
  // Uses find, since operator[] would add an entry for each group merely asked about.
  const auto& levels = Mixer::Get().groupLevels;
  const auto level = levels.find(group);
  return level == levels.end() ? 0 : level->second;
}

void SetVolume(float volume) { Mixer::Get().volume = std::clamp(volume, 0.0f, 1.0f); }
float Volume() { return Mixer::Get().volume; }

int SoundsPlayed() { return Mixer::Get().soundsPlayed; }

}  // namespace Audio

void RegisterAudio() {
  Types::Register<AudioClip, AudioSource, AudioListener>();
  Scene::AddSystem(Phase::Layout, [] { Mixer::Get().Advance(Time::UnscaledDelta()); });
  Scene::AddSystem(Phase::Reset, [] { Mixer::Get().Reset(); });
}

}  // namespace Engine

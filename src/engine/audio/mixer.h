#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/voice_output.h"

namespace Engine {

// One clip on its way through.
struct Playback {
  Handle<AudioSource> source;
  Shared<AudioClip> clip;
  bool oneShot = false;
  float scale = 1;
  double time = 0;  // seconds into the clip
  VoiceOutput::Voice voice = VoiceOutput::kNoVoice;
};

// The audio module's own state: what is playing by the engine's clock, which it has the output make audible.
class Mixer {
 public:
  enum class Scope { MainClip, Everything };

  static Mixer& Get();

  void Start(Playback playback);
  void Stop(const AudioSource& source, Scope scope);
  const Playback* Find(const AudioSource& source, Scope scope) const;

  // Brings the output up to date with the sources, then lets `seconds` pass.
  void Advance(float seconds);
  void SetOutput(std::unique_ptr<VoiceOutput> replacement);
  // Back to how it began, but for the output.
  void Reset();

  std::map<std::string, float, std::less<>> groupLevels;  // decibels
  std::vector<Handle<AudioListener>> listeners;
  std::vector<float> heard;
  float volume = 1;
  int soundsPlayed = 0;

 private:
  explicit Mixer(std::unique_ptr<VoiceOutput> output = nullptr) : output(std::move(output)) {}

  void Sound(Playback& playback);
  VoiceMix MixOf(const Playback& playback) const;
  float GroupGain(std::string_view group) const;

  std::vector<Playback> playbacks;
  std::unique_ptr<VoiceOutput> output;
};

}  // namespace Engine

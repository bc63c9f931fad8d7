/*
 * Keeps the list of playbacks and moves their clocks on in Advance, with or without an output.
 * When there is an output, each playback's gain, pitch and direction are worked out afresh from
 * its source and handed to its voice. A voice number belongs to the output that gave it, so a
 * playback holds one only while that output is set.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

bool Belongs(const Playback& playback, const AudioSource& source, Mixer::Scope scope) {
  return playback.source == &source && (scope == Mixer::Scope::Everything || !playback.oneShot);
}

// The lower bound keeps time moving forward, so a clip that does not loop comes to its end.
float PitchOf(const AudioSource& source) { return std::clamp(source.pitch, 0.01f, 4.0f); }

float DistanceGain(const AudioSource& source, float distance) {
  if (distance <= source.minDistance) return 1;
  if (distance >= source.maxDistance) return 0;
  // Both checks above have passed, so maxDistance is greater than minDistance here and the
  // division is sound. With 1 and 11, a distance of 10 leaves 0.1 and a gain of 0.1; at 10.5 the 1
  // / distance part is halved.
  const float left = (source.maxDistance - distance) / (source.maxDistance - source.minDistance);
  if (source.rolloff == Rolloff::Linear) return left;
  return source.minDistance / distance *
         std::min(left * 10, 1.0f);  // the last tenth fades, so there is no edge
}

}  // namespace

Mixer& Mixer::Get() {
  static Mixer mixer;
  return mixer;
}

void Mixer::Start(Playback playback) {
  playbacks.push_back(std::move(playback));
  ++soundsPlayed;
}

void Mixer::Stop(const AudioSource& source, Scope scope) {
  std::erase_if(playbacks, [&](const Playback& playback) {
    if (!Belongs(playback, source, scope)) return false;
    // A voice implies an output, as SetOutput clears the voices, so no null check is needed.
    if (playback.voice != VoiceOutput::kNoVoice) output->Stop(playback.voice);
    return true;
  });
}

const Playback* Mixer::Find(const AudioSource& source, Scope scope) const {
  for (const Playback& playback : playbacks) {
    if (Belongs(playback, source, scope)) return &playback;
  }
  return nullptr;
}

void Mixer::Advance(float seconds) {
  std::erase_if(playbacks, [&](Playback& playback) {
    if (const AudioSource* source = playback.source) {
      // Comes before the clock moves, so a new sound starts at its first sample.
      if (output) Sound(playback);
      const double length = playback.clip->Length();
      playback.time += seconds * PitchOf(*source);
      // Keeps the overshoot: 2.1 seconds into a 2-second loop becomes 0.1.
      if (source->loop && !playback.oneShot && length > 0) playback.time = std::fmod(playback.time, length);
      if (playback.time < length) return false;
    }
    if (playback.voice != VoiceOutput::kNoVoice) output->Release(playback.voice);
    return true;
  });
  if (output) output->Advance(seconds, heard);
}

void Mixer::SetOutput(std::unique_ptr<VoiceOutput> replacement) {
  // Playbacks keep their time, so the next Advance starts the audible ones on the new output from
  // where they are.
  for (Playback& playback : playbacks) playback.voice = VoiceOutput::kNoVoice;
  output = std::move(replacement);
  heard.clear();
}

void Mixer::Reset() { *this = Mixer(std::move(output)); }

void Mixer::Sound(Playback& playback) {
  const VoiceMix mix = MixOf(playback);
  if (playback.voice != VoiceOutput::kNoVoice) {
    output->Adjust(playback.voice, mix);
  } else if (mix.gain > 0) {  // what cannot be heard takes no voice until it can
    playback.voice = output->Start(playback.clip, static_cast<float>(playback.time), mix);
  }
}

VoiceMix Mixer::MixOf(const Playback& playback) const {
  const AudioSource& source = *playback.source;
  VoiceMix mix{.pitch = PitchOf(source), .loop = source.loop && !playback.oneShot};
  mix.gain = source.mute
                 ? 0
                 : std::clamp(source.volume, 0.0f, 1.0f) * playback.scale * GroupGain(source.group) * volume;
  if (source.spatialBlend > 0 && !listeners.empty()) {
    const SceneObject* ears = listeners.back()->Owner();
    // Turned into the listener's own axes, so the direction follows the head.
    const Vec3 offset = glm::inverse(ears->Rotation()) * (source.Owner()->Position() - ears->Position());
    const float distance = glm::length(offset);
    // A blend of 0.5 with a distance gain of 0.2 gives 0.6.
    mix.gain *= std::lerp(1.0f, DistanceGain(source, distance), source.spatialBlend);
    // Nearby and half-spatial sounds are drawn towards the front, so that they do not jump from ear to ear.
    const float directed =
        source.spatialBlend * std::min(distance / std::max(source.minDistance, 0.01f), 1.0f);
    if (distance > 0) mix.direction = glm::mix(Vec3(0, 0, 1), offset / distance, directed);
  }
  return mix;
}

float Mixer::GroupGain(std::string_view group) const {
  float decibels = 0;
  for (const auto& [path, level] : groupLevels) {
    // The slash test stops "Master/Mus" from counting for "Master/Music". Levels add up along the
    // path: -6 and -4 make -10 decibels, a factor of about 0.32.
    if (group.starts_with(path) && (group.size() == path.size() || group[path.size()] == '/'))
      decibels += level;
  }
  return std::pow(10.0f, decibels / 20);
}

}  // namespace Engine

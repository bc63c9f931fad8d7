#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace Engine {

class AudioClip;

// How one playing clip is to sound at this moment. Distance is already part of `gain`.
struct VoiceMix {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  Vec3 direction{0, 0, 0};  // from the listener in its own axes (x right, z ahead); zero is "all around"
};

// A back end that makes clips audible. It only follows orders: the mixer decides what is playing.
class VoiceOutput {
 public:
  using Voice = int;
  static constexpr Voice kNoVoice = 0;

  virtual ~VoiceOutput() = default;

  // kNoVoice when every voice is taken.
  virtual Voice Start(const Shared<AudioClip>& clip, float fromSeconds, const VoiceMix& mix) = 0;
  virtual void Adjust(Voice voice, const VoiceMix& mix) = 0;
  // Fades the voice out over a few milliseconds, so that it does not click.
  virtual void Stop(Voice voice) = 0;
  // Lets the voice play out what the device has left of its clip.
  virtual void Release(Voice voice) = 0;
  // Once a frame. A loopback output appends what it mixed to `heard`.
  virtual void Advance(float seconds, std::vector<float>& heard) = 0;
};

// Null when there is no such device.
std::unique_ptr<VoiceOutput> OpenOpenAlOutput(bool loopback);

}  // namespace Engine

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_output.h"
#include "engine/platform/file_descriptor.h"

namespace Engine {
namespace {

constexpr size_t kVoiceLimit = 96;
constexpr float kStopFadeSeconds = 0.08f;  // a few of the device's mixing blocks, over which it ramps a gain

class OpenAlOutput final : public VoiceOutput {
 public:
  OpenAlOutput(ALCdevice* device, ALCcontext* context, bool loopback)
      : device(device), context(context), loopback(loopback) {
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
  }

  ~OpenAlOutput() override {
    for (const Source& source : sources) alDeleteSources(1, &source.id);
    for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  Voice Start(const Shared<AudioClip>& clip, float fromSeconds, const VoiceMix& mix) override {
    if (sources.size() >= kVoiceLimit) return kNoVoice;
    ALuint id = 0;
    alGenSources(1, &id);
    if (id == 0) return kNoVoice;
    sources.push_back({id, clip});
    alSourcei(id, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(id, AL_SEC_OFFSET, fromSeconds);
    Adjust(static_cast<Voice>(id), mix);
    alSourcePlay(id);
    return static_cast<Voice>(id);
  }

  void Adjust(Voice voice, const VoiceMix& mix) override {
    alSourcef(voice, AL_GAIN, mix.gain);
    alSourcef(voice, AL_PITCH, mix.pitch);
    alSourcei(voice, AL_LOOPING, mix.loop);
    alSource3f(voice, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
  }

  void Stop(Voice voice) override {
    alSourcef(voice, AL_GAIN, 0);
    Retire(voice, kStopFadeSeconds);
  }

  void Release(Voice voice) override { Retire(voice, 1); }

  void Advance(float seconds, std::vector<float>& heard) override {
    if (loopback) Render(seconds, heard);
    std::erase_if(sources, [seconds](Source& source) {
      if (!source.retired) return false;
      ALint state = AL_STOPPED;
      alGetSourcei(source.id, AL_SOURCE_STATE, &state);
      source.secondsLeft -= seconds;
      if (state == AL_PLAYING && source.secondsLeft > 0) return false;
      alDeleteSources(1, &source.id);
      return true;
    });
    std::erase_if(buffers, [](const Buffer& buffer) {
      if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.id);
      return buffer.clip.expired();
    });
  }

 private:
  struct Source {
    ALuint id;
    Shared<AudioClip> clip;  // keeps its buffer alive
    bool retired = false;
    float secondsLeft = 0;
  };

  struct Buffer {
    ALuint id;
    std::weak_ptr<AudioClip> clip;
  };

  ALuint BufferOf(const Shared<AudioClip>& clip) {
    for (const Buffer& buffer : buffers) {
      if (buffer.clip.lock() == clip) return buffer.id;
    }
    ALuint id = 0;
    alGenBuffers(1, &id);
    const WaveFile& wave = clip->wave;
    alBufferData(id, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                 static_cast<ALsizei>(wave.samples.size() * sizeof(int16_t)), wave.rate);
    buffers.push_back({id, clip});
    return id;
  }

  void Retire(Voice voice, float withinSeconds) {
    for (Source& source : sources) {
      if (source.id != static_cast<ALuint>(voice)) continue;
      source.retired = true;
      source.secondsLeft = withinSeconds;
    }
  }

  void Render(float seconds, std::vector<float>& heard) {
    framesOwed += double{seconds} * Audio::kLoopbackRate;
    const int frames = static_cast<int>(framesOwed);
    framesOwed -= frames;
    const size_t start = heard.size();
    heard.resize(start + 2 * static_cast<size_t>(frames));
    if (frames > 0) alcRenderSamplesSOFT(device, heard.data() + start, frames);
  }

  ALCdevice* device;
  ALCcontext* context;
  bool loopback;
  double framesOwed = 0;
  std::vector<Source> sources;
  std::vector<Buffer> buffers;
};

// With no sound card the system's libraries print a page of errors, and offer no way to ask them not to.
ALCdevice* OpenDefaultDevice() {
  const FileDescriptor terminal(dup(STDERR_FILENO)), nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
  if (terminal) dup2(nowhere.id, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(terminal.id, STDERR_FILENO);
  return device;
}

}  // namespace

std::unique_ptr<VoiceOutput> OpenOpenAlOutput(bool loopback) {
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDefaultDevice();
  if (!device) return nullptr;
  const ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   Audio::kLoopbackRate,
                                   0};
  // The limiter keeps many sounds at once from clipping.
  const ALCint deviceFormat[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  ALCcontext* context = alcCreateContext(device, loopback ? loopbackFormat : deviceFormat);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<OpenAlOutput>(device, context, loopback);
}

}  // namespace Engine

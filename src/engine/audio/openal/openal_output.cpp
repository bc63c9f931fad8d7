/*
 * Plays clips through OpenAL, giving each voice one OpenAL source whose id is the voice number.
 * Short clips share one buffer per clip, while clips with a stream get four small buffers that are
 * refilled in turn. Start fills and plays a source, Adjust changes it, and Stop or Release only
 * mark it; Advance, called once a frame, refills streams, renders loopback sound and then deletes
 * what has finished. The macro below has to come before the AL headers, as it makes them declare
 * the extension functions called here directly.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_output.h"
#include "engine/platform/file_descriptor.h"

namespace Engine {
namespace {

constexpr size_t kVoiceLimit = 96;
constexpr int kStreamBuffers = 4;
constexpr float kStreamBufferSeconds = 0.25f;  // four of them outlast any frame
constexpr float kStopFadeSeconds = 0.08f;  // a few of the device's mixing blocks, over which it ramps a gain

// A streamed clip's buffers, which go round: each that the source has played is filled with what follows.
struct Stream {
  std::array<ALuint, kStreamBuffers> buffers{};
  size_t next = 0;  // the frame to read next
  bool loop = false;
  bool ended = false;
};

class OpenAlOutput final : public VoiceOutput {
 public:
  OpenAlOutput(ALCdevice* device, ALCcontext* context, bool loopback)
      : device(device), context(context), loopback(loopback) {
    alcMakeContextCurrent(context);
    // The gain already accounts for distance, so OpenAL must not weaken the sound a second time.
    alDistanceModel(AL_NONE);
  }

  ~OpenAlOutput() override {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses.
    for (Source& source : sources) Delete(source);
    for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  Voice Start(const Shared<AudioClip>& clip, float fromSeconds, const VoiceMix& mix) override {
    // Retired sources count too until Advance deletes them.
    if (sources.size() >= kVoiceLimit) return kNoVoice;
    ALuint id = 0;
    alGenSources(1, &id);
    if (id == 0) return kNoVoice;
    Source& source = sources.emplace_back(Source{id, clip});
    // Positions are read as offsets from the listener, which is how `mix.direction` is given.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    if (clip->stream) {
      source.stream.emplace();
      // Starting 1.5 seconds into a clip of 44100 frames a second gives frame 66150; a start past
      // the end is held to the end.
      source.stream->next =
          std::min(static_cast<size_t>(std::max(0.0f, fromSeconds) * clip->wave.rate), clip->Frames());
      source.stream->loop = mix.loop;
      alGenBuffers(kStreamBuffers, source.stream->buffers.data());
      for (const ALuint buffer : source.stream->buffers) Fill(source, buffer);
    } else {
      alSourcei(id, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
      alSourcef(id, AL_SEC_OFFSET, fromSeconds);
    }
    // The source must already be in `sources`, where Adjust looks up whether it streams, and has
    // to have its gain before it plays.
    Adjust(static_cast<Voice>(id), mix);
    alSourcePlay(id);
    return static_cast<Voice>(id);
  }

  void Adjust(Voice voice, const VoiceMix& mix) override {
    alSourcef(voice, AL_GAIN, mix.gain);
    alSourcef(voice, AL_PITCH, mix.pitch);
    // A stream loops by reading its file from the start again.
    Source* source = Find(voice);
    if (source && source->stream) {
      // AL_LOOPING would repeat the queued buffers instead of the whole clip, so Fill does the
      // looping.
      source->stream->loop = mix.loop;
    } else {
      alSourcei(voice, AL_LOOPING, mix.loop);
    }
    // OpenAL looks along negative z, so a sound straight ahead, (0, 0, 1), is placed at (0, 0,
    // -1).
    alSource3f(voice, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
  }

  void Stop(Voice voice) override {
    // The source plays on at zero gain while the device ramps down; deleting it here would cut the
    // wave off and click.
    alSourcef(voice, AL_GAIN, 0);
    Retire(voice, kStopFadeSeconds);
  }

  // Streams are still refilled after this, so the one second is also what ends a long one.
  void Release(Voice voice) override { Retire(voice, 1); }

  void Advance(float seconds, std::vector<float>& heard) override {
    for (Source& source : sources) {
      if (source.stream) Refill(source);
    }
    if (loopback) Render(seconds, heard);
    // This follows Render, so that a loopback voice's last frames are mixed before its state is
    // read. At 60 frames a second a stopped voice with 0.08 seconds left goes on the fifth call.
    std::erase_if(sources, [this, seconds](Source& source) {
      if (!source.retired) return false;
      ALint state = AL_STOPPED;
      alGetSourcei(source.id, AL_SOURCE_STATE, &state);
      source.secondsLeft -= seconds;
      if (state == AL_PLAYING && source.secondsLeft > 0) return false;
      Delete(source);
      return true;
    });
    // A source holds its clip, so a clip expires only once no source here plays it. Erasing
    // sources first lets the buffer go in the same call.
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
    std::optional<Stream> stream;
  };

  Source* Find(Voice voice) {
    const auto found = std::ranges::find(sources, static_cast<ALuint>(voice), &Source::id);
    return found != sources.end() ? &*found : nullptr;
  }

  void Delete(Source& source) {
    alDeleteSources(1, &source.id);
    if (source.stream) alDeleteBuffers(kStreamBuffers, source.stream->buffers.data());
  }

  // Queues the next part of the clip in `buffer`; nothing at its end, unless it loops.
  void Fill(Source& source, ALuint buffer) {
    Stream& stream = *source.stream;
    const AudioClip& clip = *source.clip;
    // At 44100 frames a second this is 11025 frames, whatever the number of channels.
    const auto frames = static_cast<size_t>(kStreamBufferSeconds * static_cast<float>(clip.wave.rate));
    std::vector<int16_t> samples;
    while (!stream.ended && samples.size() < frames * static_cast<size_t>(clip.wave.channels)) {
      // A looping clip shorter than the buffer goes round several times: with 5000 frames, 11025
      // are made of 5000, 5000 and 1025.
      const size_t wanted = frames - samples.size() / static_cast<size_t>(clip.wave.channels);
      const std::vector<int16_t> part = clip.Read(stream.next, wanted);
      samples.insert(samples.end(), part.begin(), part.end());
      stream.next += part.size() / static_cast<size_t>(clip.wave.channels);
      if (part.size() < wanted * static_cast<size_t>(clip.wave.channels)) {
        // The end, or a file that can no longer be read.
        const bool again = stream.loop && stream.next >= clip.Frames() && clip.Frames() > 0;
        stream.next = 0;
        // A read that falls short before the last frame ends even a looping stream, and an empty
        // clip ends at once; otherwise this loop would not finish.
        stream.ended = !again;
      }
    }
    // The buffer stays out of the queue from here on, and is deleted along with its source.
    if (samples.empty()) return;
    alBufferData(buffer, clip.wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.wave.rate);
    alSourceQueueBuffers(source.id, 1, &buffer);
  }

  void Refill(Source& source) {
    ALint played = 0;
    alGetSourcei(source.id, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source.id, 1, &buffer);
      Fill(source, buffer);
    }
    // A frame longer than the queue leaves the source stopped with more to play.
    ALint state = AL_STOPPED, queued = 0;
    alGetSourcei(source.id, AL_SOURCE_STATE, &state);
    alGetSourcei(source.id, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0 && !source.stream->ended) alSourcePlay(source.id);
  }

  struct Buffer {
    ALuint id;
    std::weak_ptr<AudioClip> clip;
  };

  ALuint BufferOf(const Shared<AudioClip>& clip) {
    for (const Buffer& buffer : buffers) {
      // An expired entry locks to null, so a new clip at an old clip's address is not mistaken for
      // it.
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
    // The fraction is carried over, so that rounding does not add up: of 800.4 frames due, 800 are
    // rendered and 0.4 waits.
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
  // This redirects the error stream of the whole process, so it lasts only while the device opens.
  if (terminal) dup2(nowhere.id, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(terminal.id, STDERR_FILENO);
  return device;
}

}  // namespace

std::unique_ptr<VoiceOutput> OpenOpenAlOutput(bool loopback) {
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDefaultDevice();
  if (!device) return nullptr;
  // A loopback device has no hardware to take a format from; stereo floats match the two values a
  // frame that Render makes room for.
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
  // From here the output owns both device and context, and closes them in its destructor.
  return std::make_unique<OpenAlOutput>(device, context, loopback);
}

}  // namespace Engine

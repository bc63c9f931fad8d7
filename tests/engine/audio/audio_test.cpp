/*
 * Plays sounds through audio sources and checks what can be heard, how far playback has come and
 * what wave files decode to. Tones are made in memory or written to a temporary folder, then
 * played while RunFor moves the time on. Ears measures the loudness left and right, and most
 * checks compare two such measurements, so they do not depend on an absolute volume.
 */
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/wave_file.h"
#include "engine/content/content_roots.h"
#include "support/ears.h"

namespace Engine {
namespace {

using namespace Testing;

// Half a second of a steady tone.
AudioSource* ToneSource() {
  auto* source = SceneObject::Create("Source")->AddComponent<AudioSource>();
  source->clip = std::make_shared<AudioClip>();
  // The step is a hundredth of a full turn, so a wave takes 100 samples; the peak of 8000 stays
  // well below the 16-bit limit.
  for (int i = 0; i < 22050; ++i)
    source->clip->wave.samples.push_back(static_cast<int16_t>(8000 * std::sin(i * 0.0628319)));
  return source;
}

// Our own files are read as they lie; any other kind is converted to 16 bits.
TEST(Audio, WaveFilesDecodeTo16BitSamples) {
  // Three stereo frames that include both ends of the 16-bit range, which must come back
  // unchanged.
  const WaveFile stereo{22050, 2, {0, -1, 32767, -32768, 1200, -7}};
  const WaveFile read = WaveFile::Decode(stereo.Encode());
  EXPECT_EQ(read.rate, 22050);
  EXPECT_EQ(read.channels, 2);
  EXPECT_EQ(read.samples, stereo.samples);

  // The first 36 bytes are the file header and the format chunk. The lines below patch the format
  // to 8 bits and append a data chunk of their own.
  std::string bytes = WaveFile{8000, 1, {0}}.Encode().substr(0, 36);
  bytes.replace(28, 6, std::string("\x40\x1f\0\0\1\0\x08\0", 8).substr(0, 6));  // a byte a second and frame
  bytes.replace(34, 2, std::string("\x08\0", 2));                               // 8 bits a sample
  bytes += std::string("data\x03\0\0\0\x80\xff\x00", 11);
  const WaveFile narrow = WaveFile::Decode(bytes);
  ASSERT_EQ(narrow.samples.size(), 3u);
  // Samples of 8 bits are unsigned in wave files with silence in the middle, so they have to be
  // shifted as well as widened: the middle becomes 0 and the two ends land near the 16-bit limits.
  EXPECT_EQ(narrow.samples[0], 0);
  EXPECT_GT(narrow.samples[1], 32000);
  EXPECT_LT(narrow.samples[2], -32000);
  // A file cut off after its first mark must throw instead of giving an empty sound.
  EXPECT_THROW(WaveFile::Decode("RIFF"), std::runtime_error);
}

TEST(Audio, PlayingFollowsTheEnginesUnscaledClock) {
  AudioSource* source = ToneSource();
  // Game time stands still, yet the sound goes on. At pitch 2 it uses up the clip twice as fast:
  // 0.2 seconds play 0.4 of it, and after 0.3 seconds the clip of 0.5 is over.
  Time::SetScale(0);
  source->pitch = 2;
  source->Play();
  RunFor(0.2f);
  EXPECT_NEAR(source->PlayedTime(), 0.4f, 1e-3);
  RunFor(0.1f);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->Play();
  RunFor(1);
  EXPECT_TRUE(source->IsPlaying());
  // Play on an inactive object does nothing and is not counted, so the total stays at the two
  // earlier calls.
  source->Owner()->SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Audio::SoundsPlayed(), 2);
}

TEST(Audio, GroupsAndDistanceScaleWhatIsHeard) {
  Ears ears;
  AudioSource* source = ToneSource();
  source->loop = true;
  source->group = "Master/Music";
  source->Play();
  // Waits a moment before measuring, so that a change just made has taken full effect.
  const auto settled = [&] {
    RunFor(0.1f);
    return ears.Listen(0.2f);
  };
  const float full = settled().left;
  EXPECT_GT(full, 0.05f);

  // Levels add up along the path: -14 and -6 make -20 decibels, a tenth of the amplitude.
  // "Master/Mus" shares its first letters with the group but is no parent of it, so its -60 must
  // not count.
  Audio::SetGroupLevel("Master", -14);
  Audio::SetGroupLevel("Master/Music", -6);
  Audio::SetGroupLevel("Master/Mus", -60);
  EXPECT_NEAR(settled().left / full, 0.1f, 0.005f);

  // Leaving the group takes the -20 decibels away again, so the quarter measured next comes from
  // the distance of 4 alone.
  source->group.clear();
  source->spatialBlend = 1;
  SceneObject::Create("Ears")->AddComponent<AudioListener>();
  source->Owner()->SetPosition({0, 0, 4});
  EXPECT_NEAR(settled().left / full, 0.25f, 0.01f);
  source->Owner()->SetPosition({4, 0, 0});
  const Ears::Loudness toTheRight = settled();
  EXPECT_GT(toTheRight.right, 2 * toTheRight.left);

  Destroy(source->Owner());
  EXPECT_LT(settled().right, kSilence);
}

// Long sounds in files are read as they play, and sound as they would from memory, looped or not.
TEST(Audio, AStreamedClipSoundsAsAHeldOne) {
  namespace fs = std::filesystem;
  // The process id keeps runs at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / fmt::format("qavo-stream-{}", getpid());
  fs::create_directories(folder);
  WaveFile tone{44100, 2, {}};
  // With two channels this exceeds kLongestHeld by about 88200 samples, so the clip must be
  // streamed.
  const size_t frames = AudioClip::kLongestHeld / 2 + 44100;  // six and a bit seconds, rising
  for (size_t i = 0; i < frames; ++i) {
    // The peak climbs from 3000 to 9000, so a stream that kept repeating its first stretch would
    // be heard as too quiet later on.
    const auto sample = static_cast<int16_t>(3000.0 * (1 + 2.0 * i / frames) * std::sin(i * 0.0628319));
    tone.samples.insert(tone.samples.end(), {sample, sample});
  }
  std::ofstream(folder / "Tone.wav", std::ios::binary) << tone.Encode();
  Resources::Mount(FolderSource(folder.string()));
  const Shared<AudioClip> streamed = Resources::Load<AudioClip>("Tone");
  ASSERT_TRUE(streamed && streamed->stream);
  // Nothing is held in memory, yet Samples still gives the whole sound.
  EXPECT_TRUE(streamed->wave.samples.empty());
  EXPECT_EQ(streamed->Samples(), tone.samples);
  auto held = std::make_shared<AudioClip>();
  held->wave = tone;

  // Plays the held clip first and the streamed one second, each with new ears, and listens at the
  // same three moments. By the third the clip has run out once: a looping one must sound again and
  // the other be silent.
  for (const bool loop : {false, true}) {
    std::vector<Ears::Loudness> heard[2];
    for (int side = 0; side < 2; ++side) {
      Ears ears;
      auto* source = SceneObject::Create("Source")->AddComponent<AudioSource>();
      source->clip = side == 0 ? held : streamed;
      source->loop = loop;
      source->Play();
      for (const float seconds : {0.5f, 5.2f, 1.0f}) {
        RunFor(seconds);
        heard[side].push_back(ears.Listen(0.2f));
      }
      Destroy(source->Owner());
    }
    for (size_t i = 0; i < heard[0].size(); ++i) {
      EXPECT_NEAR(heard[1][i].left, heard[0][i].left, 0.01f) << loop << " " << i;
      EXPECT_NEAR(heard[1][i].right, heard[0][i].right, 0.01f) << loop << " " << i;
    }
    EXPECT_GT(heard[1][0].left, 0.03f);
    EXPECT_GT(heard[1][1].left, heard[1][0].left * 1.5f) << "it reads on";
    if (loop) {
      EXPECT_GT(heard[1][2].left, 0.03f) << "round again";
    } else {
      EXPECT_LT(heard[1][2].left, kSilence) << "and stops at the end";
    }
  }
  fs::remove_all(folder);
}

TEST(Audio, SharedSoundsNeitherClipNorClick) {
  Content::MountGame("common");
  const auto clips = Resources::LoadAll<AudioClip>("Sounds");
  // Without this the loop would pass on an empty list.
  ASSERT_FALSE(clips.empty());
  for (const auto& clip : clips) {
    const std::vector<int16_t> samples = clip->Samples();
    ASSERT_FALSE(samples.empty()) << clip->AssetPath();
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    // Negating a 16-bit value happens in int, so even -32768 does not overflow here.
    EXPECT_LT(std::max<int>(-*lowest, *highest), 32000) << clip->AssetPath();
    // An effect starts and ends at rest; a loop ends where it starts.
    EXPECT_LT(std::abs(samples.front() - samples[samples.size() - clip->wave.channels]), 300)
        << clip->AssetPath();
  }
}

}  // namespace
}  // namespace Engine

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
  for (int i = 0; i < 22050; ++i)
    source->clip->wave.samples.push_back(static_cast<int16_t>(8000 * std::sin(i * 0.0628319)));
  return source;
}

// Our own files are read as they lie; any other kind is converted to 16 bits.
TEST(Audio, WaveFilesDecodeTo16BitSamples) {
  const WaveFile stereo{22050, 2, {0, -1, 32767, -32768, 1200, -7}};
  const WaveFile read = WaveFile::Decode(stereo.Encode());
  EXPECT_EQ(read.rate, 22050);
  EXPECT_EQ(read.channels, 2);
  EXPECT_EQ(read.samples, stereo.samples);

  std::string bytes = WaveFile{8000, 1, {0}}.Encode().substr(0, 36);
  bytes.replace(28, 6, std::string("\x40\x1f\0\0\1\0\x08\0", 8).substr(0, 6));  // a byte a second and frame
  bytes.replace(34, 2, std::string("\x08\0", 2));                               // 8 bits a sample
  bytes += std::string("data\x03\0\0\0\x80\xff\x00", 11);
  const WaveFile narrow = WaveFile::Decode(bytes);
  ASSERT_EQ(narrow.samples.size(), 3u);
  EXPECT_EQ(narrow.samples[0], 0);
  EXPECT_GT(narrow.samples[1], 32000);
  EXPECT_LT(narrow.samples[2], -32000);
  EXPECT_THROW(WaveFile::Decode("RIFF"), std::runtime_error);
}

TEST(Audio, PlayingFollowsTheEnginesUnscaledClock) {
  AudioSource* source = ToneSource();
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
  const auto settled = [&] {
    RunFor(0.1f);
    return ears.Listen(0.2f);
  };
  const float full = settled().left;
  EXPECT_GT(full, 0.05f);

  Audio::SetGroupLevel("Master", -14);
  Audio::SetGroupLevel("Master/Music", -6);
  Audio::SetGroupLevel("Master/Mus", -60);
  EXPECT_NEAR(settled().left / full, 0.1f, 0.005f);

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

TEST(Audio, SharedSoundsNeitherClipNorClick) {
  Content::MountGame("common");
  const auto clips = Resources::LoadAll<AudioClip>("Sounds");
  ASSERT_FALSE(clips.empty());
  for (const auto& clip : clips) {
    const std::vector<int16_t>& samples = clip->wave.samples;
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_LT(std::max<int>(-*lowest, *highest), 32000) << clip->AssetPath();
    // An effect starts and ends at rest; a loop ends where it starts.
    EXPECT_LT(std::abs(samples.front() - samples[samples.size() - clip->wave.channels]), 300)
        << clip->AssetPath();
  }
}

}  // namespace
}  // namespace Engine

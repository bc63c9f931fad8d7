#include "engine/audio/audio_source.h"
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

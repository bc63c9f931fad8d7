/*
 * Checks sounds, volumes, footsteps and music by what the loopback device hears. Tests call
 * BootWith, which launches a small set of services, the Sounds service and an optional extra
 * object built from JSON. They then play something, run time and compare loudness, source state or
 * the number of sounds played. Listen itself runs the game, so listening also moves fades forward.
 */
#include "services/sounds/sounds.h"

#include "core/data/data_bonuses.h"
#include "core/data/data_values.h"
#include "core/references/lookup.h"
#include "engine/audio/audio_source.h"
#include "services/music/music_controller.h"
#include "services/register.h"
#include "services/sounds/sound_settings_continuous.h"
#include "support/ears.h"
#include "support/game_fixture.h"
#include "ui/register.h"

namespace Qavo {
namespace {

using namespace Testing;

constexpr int kClick = 12;
constexpr int kWin = 21;  // plays at most once a second

class SoundService : public GameFixture {
 protected:
  SoundService() {
    RegisterServices();
    // A list that is not empty makes Launch create just these. Sounds is left out because BootWith
    // makes it and keeps a handle to it.
    onlyServices = {"Coroutines", "Files", "ReferencesContainer", "Profile"};
  }

  // Launch marks the game as running, so the later Boot does not launch again and only waits for
  // the profile. The extra object is made before that wait and so starts up along with the
  // services.
  void BootWith(const std::string& extra = "{}") {
    Launch();
    Instantiate(Resources::LoadTemplate("Services/ResourcesLoader"));
    sounds = Instantiate<Sounds>(Resources::LoadTemplate("Services/Sounds"));
    other = FromJson(extra);
    Boot();
    Frames(2);
  }

  float ClickLoudness() {
    sounds->Play(kClick);
    return ears.Listen(0.2f).left;
  }

  static void SetSwitch(const char* id, bool on) { GetData<DataBool>(ReferenceType::Bools, id)->Set(on); }
  // The named child must exist under `other` and carry an AudioSource.
  AudioSource& Source(const char* name) const { return *other->Find(name)->GetComponent<AudioSource>(); }

  // Members are destroyed before the base class's destructor runs, so the audio device closes
  // before the fixture shuts the game down.
  Ears ears;
  Handle<Sounds> sounds;
  Handle<SceneObject> other;
};

TEST_F(SoundService, AClickIsHeardUnlessSoundIsSwitchedOff) {
  BootWith();
  EXPECT_LT(ears.Listen(0.1f).left, kSilence);
  const float loudness = ClickLoudness();
  EXPECT_GT(loudness, 0.01f);

  // A sound already playing must fall silent too, not just the clicks started after the switch.
  sounds->Play(kWin);
  RunFor(0.2f);
  SetSwitch("bools.settings.sound", false);
  RunFor(0.1f);
  EXPECT_LT(ClickLoudness(), kSilence);
  // Lets the earlier sounds run out, so that the comparison hears one click alone.
  RunFor(3);
  SetSwitch("bools.settings.sound", true);
  EXPECT_NEAR(ClickLoudness(), loudness, 0.1f * loudness);

  for (const SFXEffect& shared : sounds->sharedSounds)
    EXPECT_NE(sounds->GetClip(shared.id), nullptr) << shared.path;
}

TEST_F(SoundService, VolumeOptionsArePercentagesOfTheirOwnGroups) {
  BootWith();
  const float full = ClickLoudness();
  // Half on the slider is not half the level: 50 percent is about -6.93 dB, and 10^(-6.93 / 20) is
  // 0.45. A click answers to both the interface and the common volume, but not to the music
  // volume.
  const std::tuple<OptionType, float, float> cases[] = {{OptionType::InterfaceSound, 50, 0.45f},
                                                        {OptionType::CommonSound, 50, 0.45f},
                                                        {OptionType::CommonSound, 0, 0},
                                                        {OptionType::CommonSound, 100, 1},
                                                        {OptionType::MusicSound, 0, 1}};
  for (const auto& [option, percent, share] : cases) {
    sounds->Reaction(Message::OptionChanged, {option, percent});
    EXPECT_NEAR(ClickLoudness() / full, share, 0.02f) << NameOf(option) << " " << percent;
    // Back to full before the next case; a leftover 50 would lower the following measurements as
    // well.
    sounds->Reaction(Message::OptionApply, {option, 100.0f});
  }
}

TEST_F(SoundService, StoredVolumesHoldAtLaunchAndAfterACancel) {
  RegisterUI();
  MountFiles({{"Volumes/Music.json",
               R"({"class": "OptionEntity", "id": 3, "type": "MusicSound", "groupType": "Sound",
                                         "defaultValue": {"min": 0, "current": 50, "max": 100}})"}});
  // The two start orders lie on either side of zero, so the stored volume has to reach the mixer
  // in both.
  for (const int startOrder : {-1, 1}) {
    SCOPED_TRACE(startOrder);
    BootWith(
        fmt::format(R"({{"Options": {{"optionEntitiesPath": "Volumes", "startOrder": {}}}}})", startOrder));
    EXPECT_NEAR(Audio::GroupLevel("Music"), -6.93f, 0.01f);
    // A change is heard at once, with 100 giving 0 dB, but it is not yet stored, so a cancel
    // returns to the stored 50.
    Registry::Reaction(StaticType::Options, Message::OptionChanged, {OptionType::MusicSound, 100.0f});
    EXPECT_EQ(Audio::GroupLevel("Music"), 0);
    Registry::Reaction(StaticType::Options, Message::OptionCancel);
    EXPECT_NEAR(Audio::GroupLevel("Music"), -6.93f, 0.01f);
    // BootWith launches without asking whether a game is running, so each round has to end its
    // own.
    Shutdown();
  }
}

TEST_F(SoundService, SourcesAreReusedAndSurviveTheirScenesEnd) {
  BootWith();
  const Handle<AudioSource> first = sounds->Play(kClick);
  // The first source is still busy, so a second one is needed. After 1.1 seconds it is free again
  // and serves another sound.
  EXPECT_NE(sounds->Play(kClick, {true}), first);
  RunFor(1.1f);
  EXPECT_EQ(sounds->Play(kWin), first);
  EXPECT_EQ(sounds->Play(kWin), nullptr);
  RunFor(3.1f);
  // The service must get over losing a source that it would otherwise reuse.
  DestroyNow(first->Owner());
  EXPECT_NE(sounds->Play(kWin), nullptr);
}

TEST_F(SoundService, RequestsPlayAndStopTheMixersOwnSource) {
  BootWith();
  sounds->Reaction(Message::SoundRequest, {-1});
  sounds->Reaction(Message::SoundRequest, {999});
  // Two requests leave one line: -1 is what an empty random choice returns, not an unknown id.
  EXPECT_EQ(Logged("- not found"), 1);
  sounds->Reaction(Message::SoundRequest, {kWin});
  EXPECT_GT(ears.Listen(0.2f).left, 0.01f);
  sounds->Reaction(Message::SoundRequest, {kWin, true});
  RunFor(0.1f);
  EXPECT_LT(ears.Listen(0.2f).left, kSilence);
}

TEST(SoundPositioner, AvoidsRepeatsAsFarAsItsIdsAllow) {
  SoundPositioner positioner;
  positioner.uniqueRandomElementsCount = 3;
  EXPECT_EQ(positioner.GetTrueRandom(), -1);
  positioner.randomSounds = {1, 2, 3};
  std::vector<int> drawn;
  for (int i = 0; i < 30; ++i) drawn.push_back(positioner.GetTrueRandom());
  // Three draws from 1, 2 and 3 multiply to 6 only when all of them differ, so each run of three
  // is free of repeats.
  for (size_t i = 2; i < drawn.size(); ++i) EXPECT_EQ(drawn[i] * drawn[i - 1] * drawn[i - 2], 6);
  // With a single distinct id a repeat cannot be avoided, and the draw must still end and return
  // it.
  positioner.randomSounds = {7, 7};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(positioner.GetTrueRandom(), 7);
}

TEST_F(SoundService, WalkingMakesFootsteps) {
  BootWith(R"({"StepController": {"byMovement": true},
               "SoundSettingsSimple": {"selectors": [{"target": "Step", "randomSounds": [25]}]}})");
  // Walks the distance in equal parts, one a frame, and returns how many sounds that started.
  const auto stepsOver = [this](float metres, int frames) {
    const int before = Audio::SoundsPlayed();
    for (int i = 0; i < frames; ++i) {
      other->SetPosition(other->Position() + kForward * (metres / frames));
      Frames();
    }
    // Gives a delayed footstep time to start before the count is taken.
    RunFor(0.5f);
    return Audio::SoundsPlayed() - before;
  };
  EXPECT_EQ(stepsOver(2.5f, 120), 3);
  EXPECT_EQ(stepsOver(10, 10), 1);  // the positioner's offset keeps them from stacking
}

TEST_F(SoundService, AContinuousSoundFadesWithItsBand) {
  BootWith(R"({"SoundSettingsContinuous": {"sounds": [{"loop": true, "states": [
      {"value": {"min": 0, "current": 0, "max": 1}, "clips": [23]},
      {"value": {"min": 1, "current": 1, "max": 2}, "clips": [999]}]}]}})");
  auto* settings = other->GetComponent<SoundSettingsContinuous>();
  // The value 1 lies on the edge of both bands, and the first one takes it. Half the volume after
  // 0.25 seconds means a fade of half a second.
  settings->Play(1, SoundContinuousType::None);
  RunFor(0.25f);
  const auto* source = other->GetComponentInChildren<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_NEAR(source->volume, 0.5f, 0.05f);
  // The band for 2 names clip 999, which has no sound, so the old clip fades out: still playing
  // after 0.4 seconds, stopped after 0.6.
  settings->Play(2, SoundContinuousType::None);
  RunFor(0.4f);
  EXPECT_TRUE(source->IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundService, MusicFadesFromPageToPageEvenWhileTheGameIsStopped) {
  BootWith(R"({"extends": "Services/MusicByPage"})");
  // The fades have to run on real time, since scaled time stands still from here on.
  Time::SetScale(0);
  const auto show = [](Page page) { Registry::Reaction(StaticType::Music, Message::SetPage, {page}); };
  show(Page::Base);
  const float fadingIn = ears.Listen(0.1f).left;
  RunFor(1);
  // Neither the same page again nor Settings may start the music anew, so the count stays at 1.
  show(Page::Base);
  show(Page::Settings);
  EXPECT_EQ(Audio::SoundsPlayed(), 1);

  // The same opening again, now at full volume.
  SetSwitch("bools.settings.music", false);
  RunFor(0.1f);
  EXPECT_LT(ears.Listen(0.2f).left, kSilence);
  SetSwitch("bools.settings.music", true);
  EXPECT_GT(fadingIn, kSilence);
  EXPECT_GT(ears.Listen(0.1f).left, 4 * fadingIn);

  show(Page::Battle);
  // With the new track muted, only the fading menu music is heard.
  Source("Battle").mute = true;
  const float fadingOut = ears.Listen(0.5f).left;
  RunFor(0.5f);
  // This window covers 1 to 1.5 seconds after the page change, the earlier one the first half
  // second.
  EXPECT_LT(ears.Listen(0.5f).left, fadingOut / 3);
  EXPECT_EQ(Source("Battle").volume, 1);
  RunFor(0.6f);
  EXPECT_FALSE(Source("Menu").IsPlaying());
}

TEST_F(SoundService, MusicIsFastWhileTheBoostRuns) {
  BootWith(
      R"({"extends": "Services/MusicByBoost", "MusicControllerBase": {"bonusId": "timeBonuses.earning"}})");
  EXPECT_TRUE(Source("Slow").IsPlaying());
  auto* boost = GetData<DataTimeBonus>(ReferenceType::TimeBonuses, "timeBonuses.earning");
  boost->Activate();
  RunFor(2.1f);
  EXPECT_TRUE(Source("Fast").IsPlaying());
  EXPECT_FALSE(Source("Slow").IsPlaying());

  int changes = 0;
  boost->OnChangedItem.Add(other.Get(), [&changes] { ++changes; });
  // Moves the clock to the end of the boost. The crossfade runs on frames instead, so it still
  // needs the 2.3 seconds below.
  SkipTime(boost->Left().current);
  RunFor(2.3f);
  EXPECT_TRUE(Source("Slow").IsPlaying());
  EXPECT_FALSE(Source("Fast").IsPlaying());
  EXPECT_EQ(changes, 1);
}

TEST_F(SoundService, AFadeDoesNotGetPastTheSoundSwitch) {
  BootWith(R"({"SoundSettingsContinuous": {"sounds": [{"loop": true, "states": [
      {"value": {"min": 0, "current": 0, "max": 1}, "clips": [23]}]}]}})");
  SetSwitch("bools.settings.sound", false);
  other->GetComponent<SoundSettingsContinuous>()->Play(1, SoundContinuousType::None);
  // Longer than the half-second fade, so a fade that wrote its volume past the switch would be
  // heard. The clip loops, so it is still there when sound returns.
  RunFor(0.6f);
  EXPECT_LT(ears.Listen(0.5f).left, kSilence);
  SetSwitch("bools.settings.sound", true);
  Frames();
  EXPECT_GT(ears.Listen(0.5f).left, kSilence);
}

}  // namespace
}  // namespace Qavo

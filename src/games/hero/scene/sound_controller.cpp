/*
 * Plays one-shot effects and a music track, each from its own source, subject to two stored
 * settings. Requests come either directly through Play or as hub messages. Music starts once the
 * profile is loaded, and again goes through PlayMusicSource when its setting changes.
 */
#include "games/hero/scene/sound_controller.h"

#include "engine/audio/audio_clip.h"
#include "games/hero/scene/common.h"

namespace Qavo::Hero {

namespace {

bool IsOn(const BoolRecord& setting, std::string_view legacyOffKey) {
  // The old key is consulted only while the setting tests true, and a true value there means off,
  // so it is carried over as false.
  if (setting && TakeLegacyValue(legacyOffKey)) setting.Set(false);
  return setting.Value();
}

}  // namespace

void SoundController::Describe(Fields<SoundController>& fields) {
  fields.Required("soundSource", &SoundController::soundSource)
      .Required("musicSource", &SoundController::musicSource)
      .Optional("clips", &SoundController::clips)
      .Optional("music", &SoundController::music)
      .Operation("ChangeSoundStatus", &SoundController::ChangeSoundStatus)
      .Operation("ChangeMusicStatus", &SoundController::ChangeMusicStatus)
      .Operation("LowerMusicVolume", &SoundController::LowerMusicVolume);
}

// Found rather than linked: the first one outlives its scene, and the copy that a reloaded scene brings
// destroys itself in favour of it.
Handle<SoundController> SoundController::Instance() { return SceneInstance<SoundController>(); }

void SoundController::Start() {
  // Leaving here keeps a later copy from subscribing to the hub and playing each requested sound a
  // second time.
  if (Instance() != this) return Destroy(Owner());
  Owner()->KeepAcrossScenes();
  musicSource->Stop();
  // A profile that is already loaded is used now; otherwise Reaction calls LoadData when the
  // message comes.
  if (ProfileLoaded()) LoadData();
  Hub::Subscribe(this);
}

void SoundController::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::SoundRequest) PlaySound(static_cast<SoundType>(Int(parameters)));
  if (message == Message::ProfileLoaded) LoadData();
}

void SoundController::LoadData() {
  if (musicOn) musicOn->OnChangedItem.AddOnce(this, &SoundController::PlayMusicSource);
  PlayMusicSource();
}

bool SoundController::SoundOn() const { return IsOn(soundOn, "SoundSettings"); }
bool SoundController::MusicOn() const { return IsOn(musicOn, "MusicSettings"); }

void SoundController::PlaySound(SoundType soundType) {
  const auto clip = clips.find(soundType);
  // A sound without a clip is passed over silently, so `clips` need not cover every kind.
  if (SoundOn() && clip != clips.end()) soundSource->PlayOneShot(clip->second);
}

void SoundController::PlayMusicSource() {
  if (!MusicOn() || music.empty()) return musicSource->Stop();
  musicSource->clip = music.front();
  musicSource->Play();
}

void Play(SoundType soundType) {
  if (SoundController* controller = SoundController::Instance()) controller->PlaySound(soundType);
}

}  // namespace Qavo::Hero

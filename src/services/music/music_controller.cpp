/*
 * Plays a random track of the requested placement, fading the old source out while the new one
 * fades in. The music switch, the read-ahead of clips and the choice by timed bonus wait for the
 * profile, while the choice by page follows SetPage messages. Both choices go through
 * MusicController::Play, which remembers the current setting by its address inside the settings
 * list, so that list must not be changed once a track has been chosen.
 */
#include "services/music/music_controller.h"

#include <algorithm>

#include "core/data/data_bonuses.h"
#include "core/data/data_values.h"
#include "core/helpers/random_helpers.h"
#include "core/references/lookup.h"
#include "core/registry/coroutines.h"
#include "engine/audio/audio_source.h"
#include "services/sounds/isounds.h"

namespace Qavo {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 2;
constexpr float kReadAheadAfter = 1;  // seconds after the start

// In unscaled time, so that music also changes on pages that stop the game.
Routine Fade(Handle<AudioSource> source, float target, float seconds) {
  const float direction = target >= source->volume ? 1 : -1;
  for (float left = seconds; left > 0; left -= Time::UnscaledDelta()) {
    co_await EndOfFrame();
    // The step grows as the time left shrinks: with 0.1 s frames, a rise from 0 over 0.5 s adds
    // 0.2, 0.25 and 0.33, and the clamp holds the fourth step at 1.
    source->volume = std::clamp(source->volume + direction * Time::UnscaledDelta() / left, 0.0f, 1.0f);
  }
  // Lands on the exact target whatever the frame times were, and is the whole fade when seconds is
  // 0 or less.
  source->volume = target;
  if (target == 0) source->Stop();
}

}  // namespace

void MusicSetting::Describe(Fields<MusicSetting>& fields) {
  fields.Required("placement", &MusicSetting::placement)
      .Required("sounds", &MusicSetting::sounds)
      .Required("source", &MusicSetting::source);
}

void MusicSetting::Play(float time) const {
  const int id = RandomElement(sounds);
  auto* catalogue = Instance<ISounds>();
  const Shared<AudioClip> clip = catalogue ? catalogue->GetClip(id) : nullptr;
  if (!clip) return Log::Error("clip '{0}' was not found!", id);
  source->clip = clip;
  source->Play();
  // Set before the fade starts, because Fade takes its starting point and direction from the
  // source's volume.
  source->volume = 0;
  StartStaticCoroutine(source, Fade(source, 1, time));
}

void MusicSetting::Stop(float time) const {
  source->volume = 1;
  StartStaticCoroutine(source, Fade(source, 0, time));
}

void MusicController::Describe(Fields<MusicController>& fields) {
  fields.Optional("settings", &MusicController::settings)
      .Optional("dataBoolId", &MusicController::dataBoolId);
}

void MusicController::Start() {
  ProfileService::Start();
  Registry::AddSubscriber(StaticType::UI, this);
}

void MusicController::Play(const std::string& placement) {
  const auto found = std::find_if(settings.rbegin(), settings.rend(), [&](const MusicSetting& setting) {
    return setting.placement == placement;
  });
  if (found == settings.rend()) return Log::Error("placement '{0}' was not found", placement);
  if (current == &*found) return;
  // With these times the tracks overlap: the new one is up within 0.5 s, while the old one still
  // has about 1.5 s of fading left.
  if (current) current->Stop(kFadeOutSeconds);
  current = &*found;
  current->Play(kFadeInSeconds);
}

void MusicController::OnProfileLoaded() {
  data = GetData<DataBool>(ReferenceType::Bools, dataBoolId);
  if (!data) return;
  data->OnChangedItem.AddOnce(
      this, &MusicController::ApplySwitch);  // ProfileLoaded comes from both the profile and the hub
  ApplySwitch();
  // The flag is raised by the first call that gets here, so a repeated ProfileLoaded doesn't read
  // the clips again.
  if (!std::exchange(readingAhead, true)) StartStaticCoroutine(this, ReadAhead());
}

// A track is a file of some megabytes, so each is read a frame at a time soon after the start, and no change
// of page that changes the music waits for one.
Routine MusicController::ReadAhead() {
  co_await RealSeconds(kReadAheadAfter);
  // Both loops keep references into settings across the waits, so the lists must stay as they are
  // until this ends.
  for (const MusicSetting& setting : settings) {
    for (const int id : setting.sounds) {
      if (auto* catalogue = Instance<ISounds>()) catalogue->GetClip(id);
      co_await EndOfFrame();
    }
  }
}

void MusicController::ApplySwitch() {
  // Called only once data has been found, so it is used unchecked.
  for (const MusicSetting& setting : settings) {
    setting.source->playOnEnable = true;
    setting.source->Owner()->SetActive(data->value);
  }
}

void MusicControllerBase::Describe(Fields<MusicControllerBase>& fields) {
  fields.Base<MusicController>().Optional("bonusId", &MusicControllerBase::bonusId);
}

void MusicControllerBase::OnProfileLoaded() {
  MusicController::OnProfileLoaded();
  dataTimeBonus = GetData<DataTimeBonus>(ReferenceType::TimeBonuses, bonusId);
  if (!dataTimeBonus) return;
  dataTimeBonus->OnChangedItem.AddOnce(this, &MusicControllerBase::Switch);
  Switch();
}

// Missing bonus data counts as no time left, which also ends the loop in WaitForBoostEnd.
float MusicControllerBase::SecondsLeft() const { return dataTimeBonus ? dataTimeBonus->Left().current : 0; }

void MusicControllerBase::Switch() {
  if (SecondsLeft() <= 0) return Play("slow");
  Play("fast");
  StartStaticCoroutine(this, WaitForBoostEnd());
}

// The boost ends by the wall clock, which runs on while the game is suspended, so it is watched all the way.
Routine MusicControllerBase::WaitForBoostEnd() {
  while (SecondsLeft() > 0) co_await RealSeconds(0.1f);
  Play("slow");
  if (dataTimeBonus) dataTimeBonus->Send();
}

void PageMusicSettings::Describe(Fields<PageMusicSettings>& fields) {
  fields.Optional("page", &PageMusicSettings::page).Optional("music", &PageMusicSettings::music);
}

void MusicControllerSetPage::Describe(Fields<MusicControllerSetPage>& fields) {
  fields.Base<MusicController>().Optional("settingsPages", &MusicControllerSetPage::settingsPages);
}

void MusicControllerSetPage::Reaction(Message message, const Parameters& parameters) {
  // Passed on first, since the inherited Reaction is what turns ProfileLoaded into
  // OnProfileLoaded.
  MusicController::Reaction(message, parameters);
  if (message != Message::SetPage) return;
  const auto entry =
      std::find_if(settingsPages.rbegin(), settingsPages.rend(),
                   [page = parameters.Get<Page>()](const auto& other) { return other.page == page; });
  if (entry != settingsPages.rend()) Play(entry->music);
}

}  // namespace Qavo

#pragma once

#include <string>
#include <vector>

#include "core/types/page.h"
#include "services/profile_service.h"

namespace Engine {
class AudioSource;
}

namespace Qavo {

class DataBool;
class DataTimeBonus;

class IMusic {
 public:
  static constexpr StaticType kKey = StaticType::Music;
  virtual ~IMusic() = default;

  // Cross-fades to the placement's track. Asking for the current one changes nothing.
  virtual void Play(const std::string& placement) = 0;
};

// A named choice of tracks, with a source of its own. Times are seconds of fading.
struct MusicSetting {
  static void Describe(Fields<MusicSetting>& fields);

  void Play(float time) const;
  void Stop(float time) const;

  std::string placement;
  std::vector<int> sounds;  // ids in the sound catalogue
  Handle<AudioSource> source;
};

// Plays one background track at a time, while the player's music switch is on.
class MusicController : public ProfileService, public IMusic {
 public:
  static void Describe(Fields<MusicController>& fields);

  StaticType ServiceKey() const override { return kKey; }
  void Play(const std::string& placement) override;

  std::vector<MusicSetting> settings;  // of two with one placement, the later counts
  std::string dataBoolId = "bools.settings.music";

 protected:
  void Start() override;
  void OnProfileLoaded() override;

 private:
  void ApplySwitch();
  Routine ReadAhead();

  const MusicSetting* current = nullptr;
  Handle<DataBool> data;
  bool readingAhead = false;
};

// Plays "fast" while a timed boost runs, and "slow" otherwise.
class MusicControllerBase : public MusicController {
 public:
  static void Describe(Fields<MusicControllerBase>& fields);

  std::string bonusId = "timeBonuses.speedboost";

 private:
  void OnProfileLoaded() override;
  void Switch();
  float SecondsLeft() const;
  Routine WaitForBoostEnd();

  Handle<DataTimeBonus> dataTimeBonus;
};

struct PageMusicSettings {
  static void Describe(Fields<PageMusicSettings>& fields);

  Page page = Page::Base;
  std::string music = "menu";
};

// Follows the page. One that has no entry leaves the current track playing.
class MusicControllerSetPage : public MusicController {
 public:
  static void Describe(Fields<MusicControllerSetPage>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  std::vector<PageMusicSettings> settingsPages;  // of two for one page, the later counts
};

}  // namespace Qavo

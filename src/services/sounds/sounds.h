#pragma once

#include <deque>
#include <map>

#include "core/interfaces/options.h"
#include "core/registry/static_behaviour.h"
#include "core/settings/clamper.h"
#include "services/resources/resources_container.h"
#include "services/sounds/isounds.h"

namespace Qavo {

class DataBool;

NAMED_ENUM(SoundMixer, None = 0, UI = 1, Engine = 2, Effect = 3, Hit = 4, Explosion = 5, Shot = 6, Music = 7);

// An entry of the sound catalogue.
struct SFXEffect : Resource {
  static void Describe(Fields<SFXEffect>& fields);

  // Loaded on first use; a missing clip is asked for again each time.
  Shared<AudioClip> Clip();
  // For the log.
  const std::string& Path() const { return resource.empty() ? path : resource; }

  SoundMixer mixer = SoundMixer::Effect;
  std::string path;  // below "Sounds/"
  float time = 0;    // least seconds between two plays

 private:
  Shared<AudioClip> clip;
};

// The source whose settings every sound of one mixer copies.
struct AudioMixerSource {
  static void Describe(Fields<AudioMixerSource>& fields);

  SoundMixer mixer = SoundMixer::UI;
  Handle<AudioSource> source;
  std::string mixerGroup;
};

// Ties a volume option to mixer groups.
struct MixerSetting {
  static void Describe(Fields<MixerSetting>& fields);

  // 1 is 0 dB; 0 or less is the constraint's minimum.
  void Set(float value) const;

  OptionType parameter = OptionType::None;
  std::vector<std::string> mixers;
  Clamper decibelsConstraint{-40, 0, 0};
};

// Plays catalogue sounds on pooled sources, and applies the player's sound switch and volume options.
// SoundRequest [id, stop] plays or stops on the mixer's own source instead, replacing what that was playing.
class Sounds : public StaticBehaviour, public ResourcesContainer, public ISounds {
 public:
  static void Describe(Fields<Sounds>& fields);
  Sounds() : StaticBehaviour(Walk::ByPosition) {}

  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  AudioSource* Play(int id, const Parameters& parameters = {}) override;
  // Parameters: a SoundMixer and a Vec3.
  void Play(const Shared<AudioClip>& clip, const Parameters& parameters = {});
  Shared<AudioClip> GetClip(int id) override;

  bool debug = true;
  std::vector<AudioMixerSource> sources;
  std::vector<SFXEffect> sounds;
  std::vector<SFXEffect> sharedSounds;  // the common catalogue, for ids that `sounds` does not have
  std::vector<MixerSetting> settings;
  std::string dataBoolId = "bools.settings.sound";

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  std::vector<Resource*> GetResources() override { return Listed(sounds, sharedSounds); }

  SFXEffect* FindSound(int id) { return static_cast<SFXEffect*>(FindResource(id)); }
  AudioSource* TemplateOf(SoundMixer mixer) const;
  bool TakeTurn(const SFXEffect& sound);
  AudioSource* PrepareSource(const Shared<AudioClip>& clip, SoundMixer mixer);
  AudioSource* GetSource(const std::string& name);
  void PlayOn(AudioSource& source, const Shared<AudioClip>& clip, Vec3 position, bool keep);
  Routine DisableSource(Handle<AudioSource> source);
  void SoundRequest(int id, bool stop);
  void SetVolumeOption(OptionType type, float percent) const;
  void ApplyOptions(const Parameters& parameters) const;
  void BindSwitch();
  void ApplySwitch();

  std::deque<Handle<AudioSource>> dynamicSources;  // free ones; they belong to the scene and die with it
  std::vector<Handle<AudioSource>> createdSources;
  std::map<int, double> times;  // of each limited id's last play
  Handle<DataBool> data;
};

}  // namespace Qavo

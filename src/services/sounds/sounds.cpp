/*
 * Plays sounds by catalogue id or by clip, and keeps volumes in step with the player's options.
 * Play finds the entry, checks its time limit, takes a pooled source unless the caller gave one,
 * and starts it; DisableSource later puts it into the pool. The sources listed per mixer are
 * templates: pooled sources copy their settings at each use, and SoundRequest plays on them
 * directly. Volume options go to mixer groups, while the sound switch writes to the templates and
 * to the sources handed out so far.
 */
#include "services/sounds/sounds.h"

#include <algorithm>
#include <cmath>

#include "core/data/data_values.h"
#include "core/interfaces/resources_loader.h"
#include "core/references/lookup.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"

namespace Qavo {
namespace {

constexpr int kNoSound = -1;

// Removes dead handles and any earlier entry of the source before appending it. A source listed
// twice in the pool could be handed to two sounds at once.
template <class List>
void AddOnce(List& list, AudioSource* source) {
  std::erase_if(list, [source](const AudioSource* other) { return !other || other == source; });
  list.push_back(source);
}

// Volume and mute carry the state of the sound switch from the template to the source, and
// overwrite what a fade left on a reused one.
void CopySettings(const AudioSource& from, AudioSource& to) {
  to.volume = from.volume;
  to.mute = from.mute;
  to.loop = from.loop;
  // On these platforms the source keeps the group and the distance settings it already has.
  if (Application::IsMobile() || Application::IsEditor()) return;
  to.group = from.group;
  to.spatialBlend = from.spatialBlend;
  to.rolloff = from.rolloff;
  to.minDistance = from.minDistance;
  to.maxDistance = from.maxDistance;
}

}  // namespace

void SFXEffect::Describe(Fields<SFXEffect>& fields) {
  fields.Base<Resource>()
      .Required("path", &SFXEffect::path)
      .Optional("mixer", &SFXEffect::mixer)
      .Optional("time", &SFXEffect::time);
}

Shared<AudioClip> SFXEffect::Clip() {
  if (clip) return clip;
  if (auto* loader = Instance<IResourcesLoader>()) clip = loader->Load<AudioClip>("Sounds/" + path);
  if (!clip) Log::Warning("Clip {0} did not found!", path);
  return clip;
}

void AudioMixerSource::Describe(Fields<AudioMixerSource>& fields) {
  fields.Optional("mixer", &AudioMixerSource::mixer)
      .Required("source", &AudioMixerSource::source)
      .Optional("mixerGroup", &AudioMixerSource::mixerGroup);
}

void MixerSetting::Describe(Fields<MixerSetting>& fields) {
  fields.Required("parameter", &MixerSetting::parameter)
      .Optional("mixers", &MixerSetting::mixers)
      .Optional("decibelsConstraint", &MixerSetting::decibelsConstraint);
}

void MixerSetting::Set(float value) const {
  // Uses the natural logarithm: 0.5 gives about -6.9 dB and 0.1 about -23. Zero has no finite
  // logarithm, hence the separate minimum.
  const float decibels = value > 0 ? 10 * std::log(value) : decibelsConstraint.min;
  for (const std::string& group : mixers) Audio::SetGroupLevel(group, decibels);
}

void Sounds::Describe(Fields<Sounds>& fields) {
  fields.Base<ResourcesContainer>()
      .Optional("debug", &Sounds::debug)
      .Optional("sources", &Sounds::sources)
      .Optional("sounds", &Sounds::sounds)
      .Optional("sharedSounds", &Sounds::sharedSounds)
      .Optional("settings", &Sounds::settings)
      .Optional("dataBoolId", &Sounds::dataBoolId);
}

void Sounds::OnCreated() {
  StaticBehaviour::OnCreated();
  for (const AudioMixerSource& entry : sources) {
    // Set on the template, from which CopySettings passes the group on.
    if (entry.source) entry.source->group = entry.mixerGroup;
  }
}

void Sounds::Start() {
  for (const StaticType key : {StaticType::UI, StaticType::Options, StaticType::ProfileCommon}) {
    Registry::AddSubscriber(key, this);
  }
  if (IStatic* hub = Instance(StaticType::UI)) AddSubscriber(hub);
  // Options that start after this service announce their values by themselves.
  if (auto* options = Instance<IOptions>()) options->RequestOptions(OptionsGroupType::Sound);
}

void Sounds::OnDestroyed() {
  StaticBehaviour::OnDestroyed();
  Registry::RemoveSubscriber(StaticType::Options, this);
}

void Sounds::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::OptionChanged:
    // ApplyOptions tells a single option from a whole group by the types the parameters hold.
    case Message::OptionApply: return ApplyOptions(parameters);
    case Message::SoundRequest: return SoundRequest(Int(parameters), parameters.Get<bool>());
    case Message::ProfileLoaded: return BindSwitch();
    default: return;
  }
}

AudioSource* Sounds::Play(int id, const Parameters& parameters) {
  SFXEffect* sound = FindSound(id);
  if (!sound) {
    // -1 is a deliberate "no sound", so it fails without a warning.
    if (id != kNoSound) Log::Warning("Sound: {} - not found", id);
    return nullptr;
  }
  // The turn counts as used from here on, even if the clip or a source turns out to be missing.
  if (!TakeTurn(*sound)) return nullptr;
  if (debug) Log::Error("Play Sound: {}", sound->Path());
  const Shared<AudioClip> clip = sound->Clip();
  AudioSource* source = parameters.Get<AudioSource*>();
  // Only a pooled source gets the mixer's settings; the caller's own source keeps its volume, loop
  // flag and group.
  if (!source) source = PrepareSource(clip, sound->mixer);
  if (source) PlayOn(*source, clip, parameters.Get<Vec3>(), parameters.Get<bool>());
  return source;
}

// Bypasses the catalogue, and with it the time limit. The source goes to the pool once it has
// stopped.
void Sounds::Play(const Shared<AudioClip>& clip, const Parameters& parameters) {
  AudioSource* source = PrepareSource(clip, parameters.Get<SoundMixer>());
  if (source) PlayOn(*source, clip, parameters.Get<Vec3>(), false);
}

Shared<AudioClip> Sounds::GetClip(int id) {
  SFXEffect* sound = FindSound(id);
  return sound ? sound->Clip() : nullptr;
}

bool Sounds::TakeTurn(const SFXEffect& sound) {
  if (sound.time <= 0) return true;
  // Unscaled, or a limited sound would play once only in a menu that has stopped the game's time.
  const double now = Time::UnscaledNow();
  const auto [last, isFirst] = times.emplace(sound.id, now);
  // A refusal leaves the stored time alone, so repeated requests do not prolong the wait. With a
  // limit of 0.5 and a play at 10.0, 10.3 is refused and 10.5 plays.
  if (!isFirst && now - last->second < sound.time) return false;
  last->second = now;
  return true;
}

// The first entry for a mixer wins, even if its source is gone; the result is then null, as if
// there were no entry.
AudioSource* Sounds::TemplateOf(SoundMixer mixer) const {
  for (const AudioMixerSource& entry : sources) {
    if (entry.mixer == mixer) return entry.source;
  }
  return nullptr;
}

AudioSource* Sounds::PrepareSource(const Shared<AudioClip>& clip, SoundMixer mixer) {
  if (!clip) return nullptr;
  const AudioSource* pattern = TemplateOf(mixer);
  if (!pattern) {
    if (debug) Log::Error("Source with mixer '{}' - not found", mixer);
    // The None entry stands in for any mixer that has no template of its own.
    pattern = TemplateOf(SoundMixer::None);
  }
  if (!pattern) {
    Log::Error("Source with mixer 'None' - not found!!!");
    return nullptr;
  }
  AudioSource* source = GetSource(std::string(clip->AssetName()));
  // Recorded so that ApplySwitch reaches the source while it plays. Reused sources pass here
  // again, hence AddOnce.
  AddOnce(createdSources, source);
  // Copied at every use, because a reused source may last have served another mixer.
  CopySettings(*pattern, *source);
  return source;
}

// Takes the free source that has waited longest and skips those destroyed in the meantime. The
// name is used only when a new object has to be made.
AudioSource* Sounds::GetSource(const std::string& name) {
  while (!dynamicSources.empty()) {
    AudioSource* source = dynamicSources.front();
    dynamicSources.pop_front();
    if (!source) continue;
    // Its last user may have bent it, or taken it below an object that is hidden by now.
    source->pitch = 1;
    source->Owner()->SetParent(nullptr);
    return source;
  }
  return SceneObject::Create(name)->AddComponent<AudioSource>();
}

void Sounds::PlayOn(AudioSource& source, const Shared<AudioClip>& clip, Vec3 position, bool keep) {
  source.clip = clip;
  source.Owner()->SetPosition(position);
  source.Owner()->SetActive(true);
  source.Play();
  // Without `keep`, even a source supplied by the caller ends up in the pool and may be given to
  // another sound.
  if (!keep) StartRoutine(DisableSource(&source));
}

// Switches nothing off; it only waits for silence and pools the source. The check runs once a
// second in real time, so a source may become free up to about a second late. A looping one stays
// out until something stops it.
Routine Sounds::DisableSource(Handle<AudioSource> source) {
  while (source && source->IsPlaying()) co_await RealSeconds(1);
  if (source) AddOnce(dynamicSources, source);
}

// Unlike Play, this has no time limit and does not fall back to the None template.
void Sounds::SoundRequest(int id, bool stop) {
  if (id == kNoSound) return;
  SFXEffect* sound = FindSound(id);
  if (!sound) return Log::Error("Sound: {} - not found", id);
  if (debug) Log::Info("Play Sound: {}", sound->Path());
  AudioSource* source = TemplateOf(sound->mixer);
  if (!source) return Log::Error("Source with mixer '{}' - not found", sound->mixer);
  // Stops whatever the mixer's template is playing, even if that is a different sound from the one
  // named by the id.
  if (stop) return source->Stop();
  source->loop = false;
  source->clip = sound->Clip();
  source->Play();
}

void Sounds::ApplyOptions(const Parameters& parameters) const {
  if (parameters.Has<OptionType>())
    return SetVolumeOption(parameters.Get<OptionType>(), parameters.Get<float>());
  // A whole group applied at once: its values are the options' own.
  const auto* options = Instance<IOptions>();
  if (!options || !parameters.Has<OptionsGroupType>()) return;
  for (const auto& [type, value] : options->GroupValues(parameters.Get<OptionsGroupType>()))
    SetVolumeOption(type, value);
}

void Sounds::SetVolumeOption(OptionType type, float percent) const {
  for (const MixerSetting& setting : settings) {
    // Options that no setting names are ignored, so a group may hold other kinds as well. 50
    // percent is passed on as 0.5.
    if (setting.parameter == type) setting.Set(percent / 100);
  }
}

void Sounds::BindSwitch() {
  data = GetData<DataBool>(ReferenceType::Bools, dataBoolId);
  if (!data) return;
  data->OnChangedItem.AddOnce(this,
                              &Sounds::ApplySwitch);  // ProfileLoaded comes from both the profile and the hub
  // Applies the present value at once, without waiting for the first change.
  ApplySwitch();
}

// Needs `data`, so it runs only after BindSwitch has found it. Switching on sets the volume to 1,
// not to an earlier level.
void Sounds::ApplySwitch() {
  // Muted as well, because a fade writes the volume by itself.
  const auto apply = [on = data->value](AudioSource* source) {
    if (!source) return;
    source->volume = on ? 1 : 0;
    source->mute = !on;
  };
  // The templates are included so that sources prepared later copy the same state.
  for (const AudioMixerSource& entry : sources) apply(entry.source);
  for (AudioSource* source : createdSources) apply(source);
}

}  // namespace Qavo

/*
 * Picks the effect for an occasion and has the effects service play it. Requests arrive as
 * messages or as direct calls, and both go through Find to the setting that plays. Without a
 * setting for the occasion, or without the service, nothing happens.
 */
#include "battle/effects/effect_settings.h"

#include "core/registry/registry.h"
#include "services/effects/ieffects.h"

namespace Qavo {

void EffectSetting::Describe(Fields<EffectSetting>& fields) {
  fields.Optional("id", &EffectSetting::id)
      .Optional("points", &EffectSetting::points)
      .Optional("setParent", &EffectSetting::setParent)
      .Optional("target", &EffectSetting::target);
}

// Plays at the given spot alone: the setting's points and setParent have no part in it.
SceneObject* EffectSetting::Play(Vec3 point, Quat rotation) const {
  auto* effects = Instance<IEffects>();
  return effects ? effects->Play(id, point, rotation) : nullptr;
}

void EffectSetting::Play(const Parameters& parameters) const {
  auto* effects = Instance<IEffects>();
  if (!effects) return;
  if (auto* place = parameters.Get<SceneObject>()) return effects->Play(id, place, setParent);
  for (SceneObject* point : points)
    if (point) effects->Play(id, point, setParent);
}

void EffectSettings::Describe(Fields<EffectSettings>& fields) {
  fields.Optional("settings", &EffectSettings::settings);
}

void EffectSettings::OnCreated() {
  // Runs once on the authored settings, so that a request without a place still has somewhere to
  // play.
  for (EffectSetting& setting : settings)
    if (setting.points.empty()) setting.points.emplace_back(Owner());
}

EffectSetting* EffectSettings::Find(EffectTarget target) {
  // The result points into the settings vector, so it must not be kept across a call that adds or
  // erases settings.
  const auto found = std::ranges::find(settings.rbegin(), settings.rend(), target, &EffectSetting::target);
  return found == settings.rend() ? nullptr : &*found;
}

void EffectSettings::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::EffectRequest) return;
  if (const EffectSetting* setting = Find(parameters.Get<EffectTarget>())) setting->Play(parameters);
}

SceneObject* EffectSettings::Play(EffectTarget target, Vec3 point, Quat rotation) {
  const EffectSetting* setting = Find(target);
  return setting ? setting->Play(point, rotation) : nullptr;
}

void EffectSettings::SetEffect(EffectTarget target, int effectId) {
  if (EffectSetting* setting = Find(target)) setting->id = effectId;
}

void EffectSettings::SetEffect(EffectTarget target, int effectId, std::vector<Handle<SceneObject>> points) {
  // Erasing first leaves one setting for the occasion. The new one has setParent off, whatever the
  // old one had, and after OnCreated an empty list of points stays empty: such an effect then
  // needs a place in the request.
  std::erase_if(settings, [target](const EffectSetting& setting) { return setting.target == target; });
  settings.push_back({.id = effectId, .points = std::move(points), .target = target});
}

}  // namespace Qavo

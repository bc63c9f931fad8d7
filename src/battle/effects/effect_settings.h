#pragma once

#include "core/messages/bus.h"
#include "core/types/effect_target.h"
#include "engine/prelude.h"

namespace Qavo {

// The effect of one occasion.
struct EffectSetting {
  static void Describe(Fields<EffectSetting>& fields);
  SceneObject* Play(Vec3 point, Quat rotation) const;
  // At the object among the parameters, or else at each of its points.
  void Play(const Parameters& parameters) const;

  int id = -1;  // in the effects service
  std::vector<Handle<SceneObject>> points;
  bool setParent = false;
  EffectTarget target = EffectTarget::Shot;
};

class IEffectSettings : public virtual ISubscriber {
 public:
  // The effect that was started, if any.
  virtual SceneObject* Play(EffectTarget target, Vec3 point, Quat rotation = {}) = 0;
  // Only for an occasion that has a setting.
  virtual void SetEffect(EffectTarget target, int effectId) = 0;
};

// What an object shows on each occasion; also on EffectRequest [EffectTarget, optional place].
class EffectSettings : public Component, public IEffectSettings {
 public:
  static void Describe(Fields<EffectSettings>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  SceneObject* Play(EffectTarget target, Vec3 point, Quat rotation = {}) override;
  void SetEffect(EffectTarget target, int effectId) override;
  // Adds or replaces the occasion's setting.
  void SetEffect(EffectTarget target, int effectId, std::vector<Handle<SceneObject>> points);

  // Of two for one occasion the later counts. One that is authored without points plays at this object.
  std::vector<EffectSetting> settings;

 private:
  void OnCreated() override;
  EffectSetting* Find(EffectTarget target);
};

}  // namespace Qavo

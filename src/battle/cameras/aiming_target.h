#pragma once

#include "core/registry/static_behaviour.h"
#include "engine/prelude.h"

namespace Qavo {

// Something that aim assistance may hold on to.
class IAimingTarget {
 public:
  virtual ~IAimingTarget() = default;
  virtual SceneObject* Transform() const = 0;
  // Makes whoever holds it let go, as when its unit dies.
  void Send() { OnDestroyEvent(); }

  Signal<> OnDestroyEvent;
};

class AimingTarget : public Component, public IAimingTarget {
 public:
  SceneObject* Transform() const override { return Owner(); }

 private:
  void Start() override;
  void OnDestroyed() override;
};

class IAimer {
 public:
  static constexpr StaticType kKey = StaticType::AutoAimerContainer;
  virtual ~IAimer() = default;
  virtual const std::vector<Handle<IAimingTarget>>& Targets() const = 0;
  virtual void AddTarget(IAimingTarget* target) = 0;
  virtual void RemoveTarget(IAimingTarget* target) = 0;
};

class AimingTargetsContainer : public StaticBehaviour, public IAimer {
 public:
  StaticType ServiceKey() const override { return kKey; }
  const std::vector<Handle<IAimingTarget>>& Targets() const override { return targets; }
  void AddTarget(IAimingTarget* target) override { targets.emplace_back(target); }
  void RemoveTarget(IAimingTarget* target) override;

 private:
  std::vector<Handle<IAimingTarget>> targets;
};

// Aim assistance for a first-person view.
class AutoAimer : public Object {
 public:
  static void Describe(Fields<AutoAimer>& fields);
  // The object that yaws, and the one that pitches and sees.
  void Init(SceneObject* yaw, SceneObject* pitch);

  bool Active() const { return target != nullptr; }
  IAimingTarget* Target() const { return target; }
  void SetTarget(IAimingTarget* next);
  // Unless it holds one, takes the target in sight that is nearest to the middle of the view.
  void Check();
  // Turns the view towards a point `recoil` above the target, and lets go of one that has got away.
  void Aim(float recoil);

  LayerMask mask;  // what hides a target

 private:
  float AngleTo(Vec3 point) const;
  bool Hidden(Vec3 point) const;

  Handle<SceneObject> root, camera;
  Handle<IAimingTarget> target;
};

}  // namespace Qavo

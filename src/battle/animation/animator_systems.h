#pragma once

#include "battle/animation/animation_types.h"

namespace Engine {
class Animator;
}

namespace Qavo {

class HitPointsSystem;

// An animator system that needs no handler: it listens to the unit's hit points, and takes Hit, Destroy,
// Movement and Aiming from whoever sends them.
class StandaloneAnimatorSystem : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<StandaloneAnimatorSystem>& fields);
  std::string Description() const override { return Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  // Takes the hit points and the animator from its own object.
  void Init();

  Handle<Animator> animator;
  Handle<HitPointsSystem> hitPointsSystem;
  Handle<SceneObject> root;
  float angularSpd = 2;

 protected:
  StandaloneAnimatorSystem(const char* hit, const char* death) : hitParameter(hit), deathParameter(death) {}
  SceneObject& Root() const { return root ? *root : *Owner(); }
  // Called only while there is an animator.
  virtual void Move(Vec3 direction, float speed) = 0;
  virtual void Aim(Vec3 way) = 0;

 private:
  void Start() override;

  const char* hitParameter;
  const char* deathParameter;
};

// IsHit1, IsDead, Speed, Angle, HorAimAngle, VerAimAngle; turns while InputMagnitude says that it walks.
class AnimatorSystem : public StandaloneAnimatorSystem {
 public:
  AnimatorSystem() : StandaloneAnimatorSystem("IsHit1", "IsDead") {}

 private:
  void Move(Vec3 direction, float speed) override;
  void Aim(Vec3 way) override;
};

// Hit, Dead, Speed, Angle; always turns.
class AnimatorSystemSimple : public StandaloneAnimatorSystem {
 public:
  AnimatorSystemSimple() : StandaloneAnimatorSystem("Hit", "Dead") {}

 private:
  void Move(Vec3 direction, float speed) override;
  void Aim(Vec3 way) override { TurnTowards(Root(), way, angularSpd); }
};

// Writes the WeaponClass that comes with `message` into an animator, once that is ready.
class AnimatorSwitcher : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<AnimatorSwitcher>& fields);
  std::string Description() const override { return Owner()->name; }
  void Reaction(Message received, const Parameters& parameters = {}) override;
  void Init(Message trigger, std::string parameter);

  std::optional<Message> message;
  Handle<Animator> animator;
  std::string weaponParameter = "WeaponClass";

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Routine WriteWhenReady(int value);

  RoutineHandle waiting;
};

// Marks an object whose animation events need no answer.
class AnimatorEventsHandler : public Component {};

}  // namespace Qavo

#pragma once

#include "battle/animation/animation_types.h"
#include "battle/weapons/modules.h"
#include "battle/weapons/weapon_types.h"

namespace Engine {
class Animator;
class ClipPlayer;
}  // namespace Engine

namespace Qavo {

class ModelWeapon;

// Creates the first-person hands below `point`.
class HandsController : public Component {
 public:
  static void Describe(Fields<HandsController>& fields);

  Handle<SceneObject> point;
  std::string path = "Models/Hands/HandsMilitary";

 private:
  void Start() override;
};

// Hands that hold the weapon of the last ModelInstantiated. Their clips' events take it apart for a reload.
class HandsAnimator : public Component, public Sender, public IAnimatorProcessor {
 public:
  static void Describe(Fields<HandsAnimator>& fields);
  std::string Description() const override { return Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  // Sets the trigger of that name.
  void Play(HandsAnimationType type);

  // A step whose part is missing does nothing.
  void GetCage();
  void SetCage() { PutBack(ModuleSlot::Cage); }
  void DropCage();
  void GetBolt();
  void SetBolt() { PutBack(ModuleSlot::Bolt); }
  void ToLeftHand();
  void PlayWeaponAnimation(const std::string& trigger);
  void EndReload();

  Handle<Animator> animator;
  Handle<SceneObject> model;
  Handle<SceneObject> cagePoint, boltPoint;   // where the left hand holds those
  Handle<SceneObject> rightPoint, leftPoint;  // where each hand holds the weapon

 private:
  Module* Part(ModuleSlot slot) const;
  void PutBack(ModuleSlot slot);

  Handle<ModelWeapon> weaponModel;
};

// Sits beside the hands' animator, and passes its clips' events on.
class HandsAnimatorEvents : public Component {
 public:
  static void Describe(Fields<HandsAnimatorEvents>& fields);

  void GetCage() { Forward(&HandsAnimator::GetCage); }
  void SetCage() { Forward(&HandsAnimator::SetCage); }
  void DropCage() { Forward(&HandsAnimator::DropCage); }
  void GetBolt() { Forward(&HandsAnimator::GetBolt, "Get Bolt: {0}"); }
  void SetBolt() { Forward(&HandsAnimator::SetBolt, "Set Bolt: {0}"); }
  void ToLeftHand() { Forward(&HandsAnimator::ToLeftHand, "To Left Hand: {0}"); }
  void StartReload() { Forward(nullptr, "Start reload: {0}"); }
  void EndReload() { Forward(&HandsAnimator::EndReload, "End reload: {0}"); }
  void PlayWeaponAnimation(const std::string& trigger);

  Handle<HandsAnimator> handsAnimator;

 private:
  void Forward(void (HandsAnimator::*step)(), std::string_view note = {});
};

// Hands that show only while a weapon is prepared (State 1) and used (State 2).
class AnimatorHands : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<AnimatorHands>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void OnMessageFromAnimation() { Owner()->SetActive(false); }

  Handle<Animator> animator;
  float idleDelay = 0.5f;
  float deactivationDelay = 0.5f;

 private:
  void Start() override { Owner()->SetActive(false); }
  Routine PutAway();
};

// Clips that can stand for one another.
struct AnimationClips {
  static void Describe(Fields<AnimationClips>& fields);

  int layer = 0;
  HandsAnimationType type = HandsAnimationType::None;
  std::vector<std::string> clips;
};

// Answers AnimationRequest, a quarter of a second later, with a random clip of the first group of that type.
class HandsAnimation : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<HandsAnimation>& fields);
  std::string Description() const override { return Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void Init();
  void TryPlayAnimation(HandsAnimationType type);

  Handle<ClipPlayer> animation;
  std::vector<AnimationClips> clips;

 private:
  void Start() override;
};

}  // namespace Qavo

#pragma once

#include "battle/animation/animation_types.h"

namespace Engine {
class Animator;
class ClipPlayer;
class Renderer;
}  // namespace Engine

namespace Qavo {

class AnimatorSystemBase;
class PController;

NAMED_ENUM(AnimatorLogicType, None = 0, RifleAnimsetPro = 1, ToonSoldiers = 2, SimplePack = 3, Animation = 4);

// Knows the parameters of one family of animator controllers. What a family cannot show, it ignores.
class IAnimatorLogic {
 public:
  virtual ~IAnimatorLogic() = default;
  virtual void Hit() {}
  virtual void Jump(int /*jumpState*/) {}
  virtual void Death() {}
  virtual void Respawn() {}
  virtual void Crouch(bool /*value*/) {}
  virtual void Reload(bool /*value*/) {}
  virtual void SetWeapon(int /*weapon*/) {}
  virtual void State(int /*state*/) {}
  virtual void Shoot(int /*state*/) {}
  virtual void Grenade(int /*state*/) {}
  virtual void Climb(bool /*enable*/, float /*direction*/) {}
  virtual void Aim(Vec3 point) = 0;
  virtual void Move(Vec3 direction, float speed) = 0;
};

// Animates a unit's model: hands the requests of its animator handler to a logic. The player's own unit also
// follows the main camera's aim.
class AnimatorSystemBase : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<AnimatorSystemBase>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  AnimatorLogicType LogicType() const { return logicType; }
  // None keeps the logic that it has.
  void SetLogicType(AnimatorLogicType type);
  // A logic of the game's own.
  void SetLogic(std::unique_ptr<IAnimatorLogic> logic) { animatorLogic = std::move(logic); }
  void InitSimple(PController* controller);

  void Move(Vec3 direction, float speed);
  // A model that is dead, or that no camera sees, does not turn.
  void Aim(Vec3 aimPoint);
  // The target of clips' step events, which a StepController beside it may hear.
  void PlayFootStepAudio() {}

  // The first on or below the object, unless one is given.
  Animator* GetAnimator();
  SceneObject* Root() const { return root ? root.Get() : Owner(); }
  SceneObject* AimingPoint() const { return aimingPoint ? aimingPoint.Get() : Root(); }

  Handle<Animator> animator;
  Handle<ClipPlayer> animation;
  Handle<SceneObject> root;  // what turns
  Handle<SceneObject> aimingPoint;
  float angularSpd = 2;  // the share of a turn made in a second, roughly
  // For crowds: it looks only now and then whether a camera sees it, and its clips stand still while none
  // does.
  bool sleepUnseen = false;
  Handle<PController> pController;
  Vec3 point{0};  // aimed at last

 private:
  void OnCreated() override;
  void Start() override;
  bool IsSeen() const;
  void Request(AnimationType type, const Parameters& parameters);

  AnimatorLogicType logicType = AnimatorLogicType::RifleAnimsetPro;
  Handle<Renderer> renderer;
  std::unique_ptr<IAnimatorLogic> animatorLogic;
  bool dead = false;
  bool asleep = false;
  unsigned framesMoved = 0;
};

}  // namespace Qavo

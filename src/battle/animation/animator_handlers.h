#pragma once

#include "battle/animation/animation_types.h"
#include "core/types/button_key.h"
#include "engine/physics/force_mode.h"
#include "ui/main_camera.h"

namespace Engine {
class Rigidbody;
}

namespace Qavo {

// What both handlers do with the stick, a hit, and the Tab and Grenade buttons.
class AnimatorHandlerBase : public Component, public Sender, public IAnimatorHandler {
 public:
  std::string Description() const override { return "[AnimatorHangler] " + Owner()->name; }
  void SetSender(ISender* sender) override { sender->AddSubscriber(this); }
  void Reaction(Message message, const Parameters& parameters = {}) override;

 protected:
  // Never for a button that is only held.
  virtual void OnButton(ButtonKey key, bool down);
  void Request(const Parameters& parameters) { Event(Message::AnimationRequest, parameters); }

  Vec3 axis{0};

 private:
  AnimationState state = AnimationState::Normal;
};

// Turns what a unit's controller, weapon and hit points send into Movement and AnimationRequest. It also
// makes the body jump and fall, since the controller wipes out its vertical speed in every step.
class AnimatorHandler : public AnimatorHandlerBase {
 public:
  static void Describe(Fields<AnimatorHandler>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  LayerMask jumpMask;  // the ground; "Default" and "Terrain" when left empty
  float jumpForce = 250;
  ForceMode jumpMode = ForceMode::Impulse;
  float jumpHeight = 1.5f;

 private:
  void Start() override;
  void OnPhysicsStep() override;
  void OnButton(ButtonKey key, bool down) override;
  bool IsGrounded() const;
  Routine Jump();
  Routine Rise();
  Routine PulseShot();

  Handle<Rigidbody> rigidbody;
  RoutineHandle jumpRoutine, shootRoutine;
  float currentSpeed = 0;  // the controller's SpeedState
  bool jump = false;       // still rising
  bool crouch = false;
  bool dead = false;
};

// Animates a model straight from the input service, relative to the main camera.
class AnimatorDirectInputHandler : public AnimatorHandlerBase {
  void Start() override { Registry::AddSubscriber(StaticType::Input, this); }
  void OnFrame() override;
  void OnButton(ButtonKey key, bool down) override;

  Handle<IMainCamera> mainCamera;
};

}  // namespace Qavo

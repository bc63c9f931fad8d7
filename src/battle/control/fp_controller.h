#pragma once

#include "battle/control/p_controller.h"

namespace Engine {
class CapsuleCollider;
class CharacterMover;
}  // namespace Engine

namespace Qavo {

NAMED_ENUM(JumpState, None = -1, Start = 0, Air = 1, Land = 2);

// Walks, jumps and crouches a character mover in first person. The Speed setting is multiplied by the length
// of a physics step, so 250 walks at 5 units a second.
class FPController : public PController {
 public:
  static void Describe(Fields<FPController>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void CalculateMovement() override;
  void Move(float deltaTime) override;
  void Jump(float deltaTime);

  float jump = 100;  // upward speed, held against gravity until it lands
  Handle<CharacterMover> character;
  Handle<SceneObject> direction;  // whose facing is forward
  JumpState jumpState = JumpState::Land;

 private:
  void OnCreated() override;
  void Start() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void TakeWeapon();
};

// Shrinks a unit's capsule while its animator handler says that it crouches.
class CapsuleController : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<CapsuleController>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  float normalHeight = 1.8f, crouchHeight = 0.9f;
  float normalCenterY = 0.9f, crouchCenterY = 0.45f;
  Handle<CapsuleCollider> collider;

 private:
  void Start() override;
};

// Marks a unit that takes input; it does nothing itself.
class CharacterInput : public Component, public virtual ISubscriber {
 public:
  std::string Description() const override { return Owner()->name; }
  void Reaction(Message, const Parameters& = {}) override {}
};

}  // namespace Qavo

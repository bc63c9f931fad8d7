#pragma once

#include "battle/animation/animation_types.h"
#include "battle/control/p_controller.h"

namespace Engine {
class CharacterMover;
}

namespace Qavo {

// A walker seen from above. It sets its body's velocity every frame, and shows its ColliderInfo's model on a
// separate object that trails the body, so that the picture is smooth at any physics rate.
class TopDownPController : public PController, public IAnimatorHandler {
 public:
  SceneObject* GetModel() override;
  void SetSender(ISender* newSender) override { PController::SetSender(newSender); }
  void Move(float deltaTime) override;

  // The trailing object, made on first use.
  SceneObject* Interpolator();
  // Made on first use; it then takes over from the unit's capsule and body.
  CharacterMover* CharacterController();

 protected:
  void Start() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  Handle<CharacterMover> characterController;
  Handle<SceneObject> interpolator;
  Vec3 interpolatorPosition{0};
  bool started = false;  // it has moved once
};

// A vehicle. Its game calls Gravity, Rotate and Move in each physics step.
class TopDownCar : public PController {
 public:
  static void Describe(Fields<TopDownCar>& fields);

  void Init(bool isTank) override { tank = isTank; }
  void CalculateMovement() override;
  void CalculateVelocity() override;
  void Rotate(float deltaTime) override;
  void Gravity(float deltaTime) override;

  bool tank = false;      // turns on the spot
  LayerMask gravityMask;  // the ground that it tilts to
  std::vector<Handle<SceneObject>> steerWheels;

 private:
  float Throttle() const;
  float Steering() const;

  Vec3 anglesRotation{0};  // degrees a step
};

}  // namespace Qavo

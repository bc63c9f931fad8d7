#pragma once

#include "battle/control/unit_controller.h"

namespace Engine {
class Rigidbody;
}

namespace Qavo {

// A boat: while the stick is pushed it gathers way along its heading and, once moving, turns to the stick.
// It goes by the Speed, Accelerate and Turn settings.
class ShipController : public PlainUnitController {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void SetMine(bool value) override;

 private:
  void Start() override;
  void OnDestroyed() override;
  void OnPhysicsStep() override;

  Handle<Rigidbody> rigidbody;
};

}  // namespace Qavo

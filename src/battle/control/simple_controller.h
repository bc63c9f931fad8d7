#pragma once

#include "battle/control/unit_controller.h"

namespace Engine {
class Rigidbody;
}

namespace Qavo {

// A soldier: walks, runs and sprints in its own frame and faces along the aim ray. It hears and relays
// Button and Axis [Axis, float], hears Aiming [Ray], Destroy and Respawn, and sends SpeedChanged. The
// player's own listens to the input service and the main camera; a bot is steered by sending it the same
// messages.
class SimpleController : public PlainUnitController {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void SetMine(bool value) override;

  SpeedState CurrentState() const { return currentState; }
  void SetCurrentState(SpeedState state);
  // Of the current state, from the Speed setting's minimum, current value and maximum.
  float GetSpeed();

 private:
  void Start() override;
  void OnPhysicsStep() override;
  void OnButton(ButtonKey key, ButtonMode mode);
  void OnForwardAxis();

  Handle<Rigidbody> rigidbody;
  Quat requiredRotation;
  SpeedState currentState = SpeedState::Idle;
  SpeedState lastState = SpeedState::Run;  // before the sprint
  bool sprinted = false;                   // the button is held
};

}  // namespace Qavo

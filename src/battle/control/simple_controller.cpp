/*
 * Turns button, stick and aim messages into a gait and a facing, which OnPhysicsStep applies to
 * the rigidbody. SetCurrentState stores the speed that GetSpeed reads from the Speed setting, so a
 * later change to the setting shows only at the next change of gait. SetMine has to come before
 * Start, which decides by isMine whether to listen to the input service and the main camera.
 */
#include "battle/control/simple_controller.h"

#include "battle/animation/animation_types.h"
#include "battle/control/net_player.h"
#include "engine/physics3d/rigidbody.h"

namespace Qavo {
namespace {

constexpr float kForwardPush = 0.1f;
constexpr float kBackwardShare = 0.8f;

}  // namespace

void SimpleController::SetMine(bool value) {
  isMine = value;
  if (isMine) return BecomeCurrent();
  // A unit that isn't the player's takes its messages from the ISync component beside it, if there
  // is one.
  if (auto* sync = GetComponent<ISync>()) sync->AddSubscriber(this);
}

void SimpleController::Start() {
  requiredRotation = Owner()->Rotation();
  rigidbody = GetComponent<Rigidbody>();
  if (auto* handler = GetComponent<IAnimatorHandler>()) {
    handler->SetSender(this);
    AddSubscriber(handler);
  }
  for (const StaticType key : {StaticType::MainCamera, StaticType::Input})
    isMine ? Registry::AddSubscriber(key, this) : Registry::RemoveSubscriber(key, this);
  ListenToHitPoints();
  // The state begins as Idle, so this counts as a change: it fills in the speed and announces Run
  // to the animator handler subscribed above.
  SetCurrentState(SpeedState::Run);
}

void SimpleController::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::Button:
      Event(message, parameters);
      OnButton(parameters.Get<ButtonKey>(), parameters.Get<ButtonMode>());
      break;
    case Message::Axis:
      Event(message, parameters);
      if (ReadStick(parameters, axis) == Axis::Vertical) OnForwardAxis();
      break;
    case Message::Destroy:
      SetEnabled(false);
      // A disabled controller no longer sets the velocity, so the body would otherwise keep its
      // last one.
      if (rigidbody) rigidbody->velocity = Vec3(0);
      break;
    case Message::Respawn: SetEnabled(true); break;
    case Message::Aiming:
      if (!parameters.Has<Ray>()) break;
      // A ray straight up or down has no level part, and the last facing is kept.
      if (const Vec3 way = Flat(parameters.Get<Ray>().direction); way != Vec3(0))
        requiredRotation = LookRotation(way);
      break;
    default: break;
  }
}

void SimpleController::OnButton(ButtonKey key, ButtonMode mode) {
  if (key == ButtonKey::Walk && mode == ButtonMode::Down && currentState != SpeedState::Sprint)
    SetCurrentState(currentState == SpeedState::Walk ? SpeedState::Run : SpeedState::Walk);
  if (key != ButtonKey::Sprint) return;
  if (mode == ButtonMode::Up) {
    sprinted = false;
    SetCurrentState(lastState);
  } else if (mode == ButtonMode::Down) {
    sprinted = true;
    // A second press during a sprint must not store Sprint itself, or the release would go back to
    // it.
    if (currentState != SpeedState::Sprint) lastState = currentState;
    // Pressed without a forward push, the button only leaves sprinted set, and OnForwardAxis
    // starts the sprint later.
    if (axis.z > kForwardPush) SetCurrentState(SpeedState::Sprint);
  }
}

void SimpleController::OnForwardAxis() {
  // Easing off ends the sprint but leaves sprinted set, so that a new push resumes it while the
  // button is held.
  if (axis.z < kForwardPush && currentState == SpeedState::Sprint) SetCurrentState(lastState);
  if (axis.z >= kForwardPush && sprinted) SetCurrentState(SpeedState::Sprint);
}

void SimpleController::SetCurrentState(SpeedState state) {
  if (state == currentState) return;
  currentState = state;
  Event(Message::SpeedChanged, {state, speed});
  speed = GetSpeed();
}

float SimpleController::GetSpeed() {
  const Shared<Clamper> setting = GetSettingsContainer()->GetSetting(SettingName::Speed);
  switch (currentState) {
    case SpeedState::Walk: return setting->min;
    case SpeedState::Run: return setting->current;
    case SpeedState::Sprint: return setting->max;
    default: return 0;
  }
}

void SimpleController::OnPhysicsStep() {
  if (!rigidbody) return;
  // Only the stick's direction counts: half a push moves as fast as a full one, and a diagonal no
  // faster than straight ahead.
  const Vec3 stick = Normalized(axis);
  Vec3 direction = Owner()->ToWorldDirection(stick);
  if (currentState == SpeedState::Sprint && stick != Vec3(0)) {
    // A sprint doesn't strafe: the stick turns the facing, and the soldier runs along its own
    // forward.
    requiredRotation = LookRotation(requiredRotation * stick);
    direction = Owner()->Forward();
  }
  // A backward part, even in a diagonal, slows the whole velocity: at a speed of 5 the soldier
  // backs off at 4.
  rigidbody->velocity = direction * speed * (axis.z < 0 ? kBackwardShare : 1);
  rigidbody->MoveRotation(requiredRotation);
}

}  // namespace Qavo

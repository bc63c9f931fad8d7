/*
 * Drives a character mover from input, and resizes a capsule when a unit crouches. Messages only
 * record the axis and the jump state; the physics step then turns them into movement, walking
 * first and jumping second. Control of the input and the death and respawn rules come from
 * PController. Without a mover or a direction, both the frame and the physics step do nothing.
 */
#include "battle/control/fp_controller.h"

#include "battle/animation/animation_types.h"
#include "battle/models/model_switcher.h"
#include "battle/weapons/weapon_types.h"
#include "engine/physics3d/character_mover.h"

namespace Qavo {

void FPController::Describe(Fields<FPController>& fields) {
  fields.Base<PController>()
      .Optional("jump", &FPController::jump)
      .Optional("character", &FPController::character)
      .Optional("direction", &FPController::direction);
}

void FPController::OnCreated() {
  PController::OnCreated();
  if (auto* switcher = GetComponent<ModelSwitcher>()) switcher->AddSubscriber(this);
}

void FPController::Start() {
  PController::Start();
  if (!character) return Log::Error("SET rigidbody!!!");
  if (!direction) return Log::Error("SET direction!!!");
  // PController::Start takes control only when there is a rigidbody, so a unit that has just a
  // mover gets its input here.
  if (isMine) SetControlled(true);
}

void FPController::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::Button:
      if (parameters.Get<ButtonMode>() != ButtonMode::Down) break;
      if (parameters.Get<ButtonKey>() == ButtonKey::Jump) jumpState = JumpState::Start;
      if (parameters.Get<ButtonKey>() == ButtonKey::Sit && character)
        character->height = character->height == 1 ? 2 : 1;
      break;
    case Message::Axis: {
      const auto values = parameters.Get<AxisValues>();
      // An axis missing from the message keeps its last value, unlike in PController::ReadAxes,
      // where it counts as 0.
      SetAxis(AxisValue(values, Axis::Horizontal).value_or(axis.x),
              AxisValue(values, Axis::Vertical).value_or(axis.z));
      break;
    }
    case Message::Destroy:
    // Only these two reach the base: it drops control on Destroy and takes it back on Respawn if
    // the unit is ours.
    case Message::Respawn: PController::Reaction(message, parameters); break;
    case Message::ModelInstantiated:
      Log::Warning("type == Message.ModelInstantiated");
      if (isMine) TakeWeapon();
      break;
    default: break;
  }
}

// A model made after SetSender ran brings a weapon which that walk over the children could not
// find, so it is subscribed here.
void FPController::TakeWeapon() {
  auto* weapon = GetComponentInChildren<IWeaponBehaviour>();
  if (!weapon) return;
  Registry::AddSubscriber(StaticType::Input, weapon);
  Registry::AddSubscriber(StaticType::UI, weapon);
  if (const ISync* sync = NetPlayer() ? NetPlayer()->Sync() : nullptr) weapon->SetPerformerId(sync->ViewID());
}

void FPController::OnFrame() {
  if (!character || !direction) return;
  position = Owner()->Position();
  // Replaces the base's frame step: the AI thinks every frame, and no target is searched for.
  Think();
}

void FPController::OnPhysicsStep() {
  if (!character || !direction) return;
  Move(Time::Delta());
  Jump(Time::Delta());
}

void FPController::CalculateMovement() {
  // Normalizing makes a diagonal (1, 1) as fast as (1, 0), and a half-tilted stick as fast as a
  // full one.
  movement = Flat(direction->ToWorldDirection(Normalized(axis) * speed->current));
}

void FPController::Move(float deltaTime) {
  CalculateMovement();
  character->SimpleMove(movement * deltaTime);
}

// Start pushes upward each step until the mover leaves the ground, then becomes Air. Air keeps
// pushing until the ground is met again, which makes it Land and ends the push. Testing for the
// landing first means that the step which lands no longer lifts.
void FPController::Jump(float deltaTime) {
  if (jumpState == JumpState::Air && character->IsGrounded()) jumpState = JumpState::Land;
  if (jumpState == JumpState::Land) return;
  character->Move(kUp * jump * deltaTime);
  if (jumpState == JumpState::Start && !character->IsGrounded()) jumpState = JumpState::Air;
}

void CapsuleController::Describe(Fields<CapsuleController>& fields) {
  fields.Optional("normalHeight", &CapsuleController::normalHeight)
      .Optional("crouchHeight", &CapsuleController::crouchHeight)
      .Optional("normalCenterY", &CapsuleController::normalCenterY)
      .Optional("crouchCenterY", &CapsuleController::crouchCenterY)
      .Required("collider", &CapsuleController::collider);
}

void CapsuleController::Start() {
  if (auto* handler = GetComponent<IAnimatorHandler>()) handler->AddSubscriber(this);
}

void CapsuleController::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::AnimationRequest || parameters.Get<AnimationType>() != AnimationType::Crouch)
    return;
  const bool crouch = parameters.Get<bool>();
  // Height and centre change together to keep the foot in place: with the defaults, 0.9 - 1.8 / 2
  // and 0.45 - 0.9 / 2 are both 0.
  collider->height = crouch ? crouchHeight : normalHeight;
  collider->center = kUp * (crouch ? crouchCenterY : normalCenterY);
}

}  // namespace Qavo

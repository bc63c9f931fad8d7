/*
 * Translates messages about a unit into Movement, Aiming and AnimationRequest events for its
 * animator system. The base class handles the stick, hits and the two shared buttons, and passes
 * buttons on through the virtual OnButton, so a derived class sees a key first and then calls the
 * base. AnimatorHandler adds death, shots and a jump that runs as a routine: Jump and Rise push
 * the body up, and OnPhysicsStep pulls it down whenever it is neither rising nor grounded. The two
 * share `jump`, `jumpRoutine` and `dead`. AnimatorDirectInputHandler works without a controller,
 * from input and the main camera alone.
 */
#include "battle/animation/animator_handlers.h"

#include "battle/control/unit_controller.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"

namespace Qavo {

void AnimatorHandlerBase::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Axis) ReadStick(parameters, axis);
  if (message == Message::Hit) Request({AnimationType::Hit});
  // Press is dropped here, so OnButton hears about changes only: true for Down, false for a
  // release.
  if (message == Message::Button && parameters.Get<ButtonMode>() != ButtonMode::Press)
    OnButton(parameters.Get<ButtonKey>(), parameters.Get<ButtonMode>() == ButtonMode::Down);
}

void AnimatorHandlerBase::OnButton(ButtonKey key, bool down) {
  if (key == ButtonKey::Grenade) Request({AnimationType::Grenade, down ? 1 : 0});
  if (key == ButtonKey::Tab && down) {
    state = state == AnimationState::Normal ? AnimationState::Guard : AnimationState::Normal;
    Request({AnimationType::State, static_cast<int>(state)});
  }
}

void AnimatorHandler::Describe(Fields<AnimatorHandler>& fields) {
  fields.Optional("jumpMask", &AnimatorHandler::jumpMask)
      .Optional("jumpForce", &AnimatorHandler::jumpForce)
      .Optional("jumpMode", &AnimatorHandler::jumpMode)
      .Optional("jumpHeight", &AnimatorHandler::jumpHeight);
}

void AnimatorHandler::Start() {
  if (jumpMask == LayerMask{}) jumpMask = LayerMask::Of({"Default", "Terrain"});
  rigidbody = GetComponent<Rigidbody>();
}

void AnimatorHandler::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::WeaponUsed:
      // A pulse still under way is stopped first; otherwise its closing 0 could cut the new shot's
      // pulse short.
      shootRoutine.Stop();
      shootRoutine = StartRoutine(PulseShot());
      break;
    case Message::Destroy:
      dead = true;
      Request({AnimationType::Death});
      break;
    case Message::Respawn: dead = false; break;
    case Message::AnimationRequest:
      // A respawn may come as its own message or inside a request. Both must clear `dead`, or the
      // unit could neither jump nor be pulled down.
      if (parameters.Get<AnimationType>() == AnimationType::Respawn) dead = false;
      Request(parameters);
      break;
    case Message::SpeedChanged: currentSpeed = static_cast<float>(parameters.Get<SpeedState>()); break;
    default: AnimatorHandlerBase::Reaction(message, parameters);
  }
}

void AnimatorHandler::OnButton(ButtonKey key, bool down) {
  // The routine runs until the landing is over, so a second press in the air does nothing.
  if (key == ButtonKey::Jump && down && !jumpRoutine && !dead) jumpRoutine = StartRoutine(Jump());
  if (key == ButtonKey::Sit && down) {
    crouch = !crouch;
    Request({AnimationType::Crouch, crouch});
  }
  AnimatorHandlerBase::OnButton(key, down);
}

void AnimatorHandler::OnPhysicsStep() {
  // The stick's length is capped at 1 before it is scaled: a length of 1.4 with a currentSpeed of
  // 2 sends 2, not 2.8.
  Event(Message::Movement, {axis, std::min(1.f, glm::length(axis)) * currentSpeed});
  // Without a living controller the speed would add up, and gravity does the job.
  if (!(jump && jumpRoutine) && !dead && rigidbody && !IsGrounded())
    rigidbody->AddForce(-kUp * jumpForce * 1.2f, jumpMode);
}

bool AnimatorHandler::IsGrounded() const {
  // The ray starts one unit above the object's position, so the 1.2 allows a gap of 0.2 below it:
  // at 0.15 above the ground the hit is 1.15 away and counts, at 0.3 it is 1.3 and does not.
  const auto ground = Physics::Raycast({Owner()->Position() + kUp, -kUp}, 5, jumpMask, Triggers::Ignore);
  return ground && ground->distance <= 1.2f;
}

// Sends the phases of a jump in turn: 0 at the start, 1 when the rise is over, 2 on landing and -1
// when done. `jump` is true only during the rise, which keeps OnPhysicsStep from pulling down at
// the same time.
Routine AnimatorHandler::Jump() {
  Request({AnimationType::Jump, 0});
  co_await NextFrame();
  jump = true;
  co_await Rise();
  Request({AnimationType::Jump, 1});
  jump = false;
  // At least one physics step passes before the ground is looked for.
  do {
    co_await PhysicsStep();
  } while (!IsGrounded());
  Request({AnimationType::Jump, 2});
  co_await Seconds(0.05);
  Request({AnimationType::Jump, -1});
}

Routine AnimatorHandler::Rise() {
  if (!rigidbody) co_return;
  const float start = rigidbody->Position().y;
  float height = start;
  // Pushes once per physics step until the body is jumpHeight above its start: from 0 with 1.5, a
  // height of 1.4 gets another push and 1.6 ends the rise. Death ends it early.
  while (height - start < jumpHeight && !dead) {
    rigidbody->AddForce(kUp * jumpForce, jumpMode);
    co_await PhysicsStep();
    // The body may have gone during the wait, so the handle is checked again before it is used.
    if (!rigidbody) co_return;
    // Stores the new height and keeps the last one. A step that gains less than 0.001, as under a
    // ceiling, ends the rise, since jumpHeight might never be reached.
    const float before = std::exchange(height, rigidbody->Position().y);
    const bool blocked = height - before < 0.001f;
    if (blocked) co_return;
  }
}

// Sends 0, 1, 0 with an end of frame between them, so the 1 lasts from one frame's end to the
// next. The leading 0 resets the state when an earlier pulse was stopped at 1.
Routine AnimatorHandler::PulseShot() {
  Request({AnimationType::Shoot, 0});
  co_await EndOfFrame();
  Request({AnimationType::Shoot, 1});
  co_await EndOfFrame();
  Request({AnimationType::Shoot, 0});
}

void AnimatorDirectInputHandler::OnButton(ButtonKey key, bool down) {
  if (key == ButtonKey::Fire1) Request({AnimationType::Shoot, down ? 1 : 0});
  if (key == ButtonKey::Sit) Request({AnimationType::Crouch, down});
  if (key == ButtonKey::Use) Request({AnimationType::Climb, down, down ? 1.f : 0.f});
  if (key == ButtonKey::Reload && down) Request({AnimationType::Reload, true});
  AnimatorHandlerBase::OnButton(key, down);
}

void AnimatorDirectInputHandler::OnFrame() {
  // The camera may not exist yet at the start, so it is looked for until found; the frame that
  // finds it sends nothing.
  if (!mainCamera) {
    mainCamera = Instance<IMainCamera>();
    return;
  }
  const float push = glm::length(axis);
  const Vec3 point = mainCamera->PointFromCamera();
  Event(Message::Movement, {mainCamera->GetCamera()->Owner()->ToWorldDirection(axis), push});
  Event(Message::Aiming, {point});
  // Turns only while the stick is pushed, so a resting model keeps its facing. Flattening the
  // direction keeps the model upright.
  if (push > 0.1f) Owner()->SetRotation(LookRotation(Flat(point - Owner()->Position())));
}

}  // namespace Qavo

/*
 * Writes what a unit does into the parameters or clips that one kind of model understands. The
 * logics share no state with each other; each holds a reference to its system and asks it for the
 * root, the animator and the settings at every call. Most writes go through AnimatorLogic::Set,
 * which sends floats, so a bool arrives as 0 or 1. PulseParameter is the exception, with its
 * SetBool and its wait.
 */
#include "battle/animation/animator_logics.h"

#include "battle/control/p_controller.h"
#include "core/registry/scene_helpers.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace Qavo {

// Takes both arguments by value because the routine outlives the call that started it. The
// animator may vanish within the 0.2 seconds, so it is checked again after the wait.
Routine PulseParameter(Handle<Animator> animator, std::string parameter) {
  if (animator) animator->SetBool(parameter, true);
  co_await Seconds(0.2);
  if (animator) animator->SetBool(parameter, false);
}

float YawTo(const SceneObject& object, Vec3 direction) {
  return GetSqrMagniture(direction) == 0 ? 0 : AngleSigned(object.Forward(), direction, kUp);
}

void AnimatorLogic::Set(std::string_view parameter, float value) {
  if (Animator* animator = system.GetAnimator()) animator->SetFloat(parameter, value);
}

void AnimatorLogic::Aim(Vec3 point) {
  SceneObject& root = *system.Root();
  const PController* controller = system.pController;
  // The controller's position may differ from the root's, so the direction is measured from the
  // controller when there is one.
  TurnTowards(root, point - (controller ? controller->position : root.Position()), system.angularSpd);
}

void AnimatorToonSoldiers::Move(Vec3 direction, float speed) {
  const Vec3 way = Normalized(direction);
  Set("Speed", speed);
  Set("Vertical", way.z);
  // The sideways value is mirrored when walking backwards: a direction of (0.6, 0, -0.8) gives
  // Horizontal -0.6.
  Set("Horizontal", way.z < -0.1f ? -way.x : way.x);
}

void AnimatorToonSoldiers::Death() {
  // The upper bound is left out, so this gives 0 to 4; Respawn writes -1, which is none of them.
  const int fall = Random::Range(0, 5);
  Log::Info("Death: {0}", fall);
  Set("Death", static_cast<float>(fall));
}

void AnimatorToonSoldiers::Climb(bool enable, float direction) {
  Set("Climb", enable);
  Set("ClimbDirection", direction);
}

void AnimatorAnimsetPro::Move(Vec3 direction, float speed) {
  const SceneObject& root = *system.Root();
  const float angle = YawTo(root, Flat(direction));
  const Vec3 local = root.ToLocalDirection(Flat(direction));
  const bool stopped = speed <= 0.05f;
  Set("InputMagnitude", speed);
  Set("InputAngle", -angle);
  Set("Horizontal", local.x);
  Set("Vertical", local.z);
  // Only one of the two angles is written, so the other keeps its last value: a speed of 0.05 or
  // less updates the stop angle, more than that the start angle.
  Set(stopped ? "WalkStopAngle" : "WalkStartAngle", -angle);
  Set("IsStopRU", stopped);
}

void AnimatorAnimsetPro::Aim(Vec3 point) {
  Set("HorAimAngle", YawTo(*system.Root(), point - system.Root()->Position()));
}

void AnimatorSimple::Move(Vec3 direction, float speed) {
  Set("Speed", speed);
  // At 0.1 or below the last angle is kept, so the model does not swing about as it comes to rest.
  if (speed > 0.1f) Set("AngleMovement", YawTo(*system.Root(), Flat(direction)));
}

void AnimatorSimple::Hit() { system.StartRoutine(PulseParameter(system.GetAnimator(), "Hit")); }

void AnimatorSimplePack::Move(Vec3, float speed) {
  // Stores the new speed and compares the old one in a single step, so an unchanged speed costs no
  // write.
  if (std::exchange(oldSpeed, speed) != speed) Set("Speed_f", speed);
}

void AnimatorAnimation::Move(Vec3, float speed) {
  if (std::exchange(oldSpeed, speed) == speed || !system.animation) return;
  // A speed of 0.6 plays "run", 0.5 is still "walk", and 0 or less is "idle".
  system.animation->Play(speed > 0.5f ? "run" : speed > 0 ? "walk" : "idle");
}

}  // namespace Qavo

/*
 * Helps a player keep a target in view. Targets enter a shared container when they start and leave
 * it when destroyed; Check picks one from there, and Aim, called repeatedly, turns the view
 * towards it until it gets away. A held target's OnDestroyEvent also ends the hold.
 */
#include "battle/cameras/aiming_target.h"

#include "engine/physics3d/physics.h"

namespace Qavo {
namespace {

constexpr float kNearest = 10;
// The gap keeps the hold steady: a target at 5 is not taken, but one already held there is kept.
constexpr float kTakeAngle = 4, kReleaseAngle = 6;

// Keeps only the part of the turn that is about `axis`.
void Rotate(Vec3 point, SceneObject& object, Vec3 axis) {
  // A share of the remaining turn, so it slows as it closes in: a frame of 0.02 seconds covers
  // about 8% of it.
  object.SetRotation(Lerp(object.Rotation(), LookRotation(point - object.Position()), Time::Delta() * 4));
  object.SetLocalEuler(object.LocalEuler() * axis);
}

}  // namespace

void AimingTarget::Start() {
  if (auto* aimer = Instance<IAimer>()) aimer->AddTarget(this);
}

void AimingTarget::OnDestroyed() {
  // Off the list before Send, so that a holder that lets go cannot pick this one again.
  if (auto* aimer = Instance<IAimer>()) aimer->RemoveTarget(this);
  Send();
}

void AimingTargetsContainer::RemoveTarget(IAimingTarget* target) {
  const auto found = std::ranges::find(targets, target, &Handle<IAimingTarget>::Get);
  if (found != targets.end()) targets.erase(found);
}

void AutoAimer::Describe(Fields<AutoAimer>& fields) { fields.Optional("mask", &AutoAimer::mask); }

void AutoAimer::Init(SceneObject* yaw, SceneObject* pitch) {
  root = yaw;
  camera = pitch;
}

void AutoAimer::SetTarget(IAimingTarget* next) {
  // Without this, the end of an earlier target would drop the one held now.
  if (target) target->OnDestroyEvent.Remove(this);
  target = next;
  if (target) target->OnDestroyEvent.Add(this, [this] { SetTarget(nullptr); });
}

float AutoAimer::AngleTo(Vec3 point) const {
  return AngleBetween(camera->Forward(), point - camera->Position());
}

bool AutoAimer::Hidden(Vec3 point) const {
  return Physics::Linecast(camera->Position(), point, mask).has_value();
}

void AutoAimer::Check() {
  const auto* aimer = Instance<IAimer>();
  if (Active() || !aimer) return;
  IAimingTarget* best = nullptr;
  float bestAngle = kTakeAngle;
  for (IAimingTarget* candidate : aimer->Targets()) {
    if (!candidate) continue;
    const Vec3 point = candidate->Transform()->Position();
    const float angle = AngleTo(point);
    // The line cast comes last, so it runs only for a candidate that beats the best angle so far.
    if (angle >= bestAngle || glm::distance(point, camera->Position()) < kNearest || Hidden(point)) continue;
    best = candidate;
    bestAngle = angle;
  }
  SetTarget(best);
}

void AutoAimer::Aim(float recoil) {
  if (!target) return;
  const Vec3 point = target->Transform()->Position();
  Rotate(point + kUp * recoil, *camera, kRight);
  Rotate(point + kUp * recoil, *root, kUp);
  // Measured after the turn and against the target itself, not the point raised by recoil.
  if (AngleTo(point) >= kReleaseAngle || Hidden(point)) SetTarget(nullptr);
}

}  // namespace Qavo

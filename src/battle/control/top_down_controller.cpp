/*
 * Moves two kinds of unit seen from above. The walker sets its body's velocity in every frame and
 * carries its model on a separate interpolator object, which it makes on demand and destroys with
 * itself. The car gets throttle and steering from the stick in either control type. Its Gravity
 * and Rotate share anglesRotation: the first fills in the tilt, the second adds the yaw and
 * applies all of it, so Gravity has to run first for a step to use its own tilt.
 */
#include "battle/control/top_down_controller.h"

#include "battle/animation/animator_system_base.h"
#include "battle/combat/collider_info.h"
#include "core/registry/scene_helpers.h"
#include "engine/physics3d/character_mover.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"

namespace Qavo {

SceneObject* TopDownPController::GetModel() {
  ColliderInfo* info = GetColliderInfo();
  return info ? info->Model() : nullptr;
}

SceneObject* TopDownPController::Interpolator() {
  if (interpolator) return interpolator;
  interpolator = SceneObject::Create("interpolator");
  interpolator->SetPosition(Owner()->Position());
  if (SceneObject* model = GetModel()) {
    // From here on the model moves with the interpolator and no longer directly with the unit.
    model->SetParent(interpolator, Keep::Local);
    model->SetLocalPosition(Vec3(0));
  }
  if (isMine) {
    interpolator->SetLayer("PlayerObstacle");
    interpolator->AddComponent<SphereCollider>([](SphereCollider& sphere) { sphere.radius = 3.5f; });
  }
  return interpolator;
}

CharacterMover* TopDownPController::CharacterController() {
  if (characterController) return characterController;
  // A mover already on the unit can itself turn up as its capsule, and it must stay enabled.
  if (auto* capsule = GetComponent<CapsuleCollider>(); capsule && capsule != GetComponent<CharacterMover>())
    capsule->SetEnabled(false);
  characterController = Owner()->GetOrAddComponent<CharacterMover>();
  characterController->center = kUp * 1.5f;
  characterController->height = 3;
  characterController->radius = 1;
  // The physics no longer pushes a kinematic body, so it doesn't compete with the mover for the
  // unit's position.
  GetRigidbody()->isKinematic = true;
  return characterController;
}

void TopDownPController::Start() {
  rigidbody = GetComponent<Rigidbody>();
  // Without this the model would glide in from the world's origin, where interpolatorPosition
  // begins.
  interpolatorPosition = Owner()->Position();
  Interpolator()->SetPosition(interpolatorPosition);
  if (AnimatorSystemBase* animation = GetAnimatorSystem()) animation->InitSimple(this);
  PController::Start();
}

void TopDownPController::OnDestroyed() {
  PController::OnDestroyed();
  Destroy(interpolator);
}

void TopDownPController::OnFrame() {
  PController::OnFrame();
  Move(Time::Delta());

  const float push = GetSqrMagniture(axis);
  started = started || push > 0;
  AnimatorSystemBase* animation = GetAnimatorSystem();
  if (!animation) return;
  // A unit set slower than its minimum strolls, at a pace that follows the squared push up to 0.4:
  // half a push gives 0.25. Others go to full pace at the first push and keep it after the stick
  // is released.
  const bool strolling = speed->current < speed->min;
  animation->Move(movement, strolling ? std::min(push, 0.4f) : started ? 1.f : 0.f);
  if (GetSqrMagniture(velocity) > 0) animation->Aim(Flat(position + velocity));
}

void TopDownPController::Move(float deltaTime) {
  CalculateMovement();
  velocity = movement;
  if (rigidbody) rigidbody->velocity = movement;
  // Closes five times the frame time's share of the level gap: at 0.02 s a gap of 2 shrinks by
  // 0.2. The height isn't followed.
  interpolatorPosition += Flat(position - interpolatorPosition) * (deltaTime * 5);
  Interpolator()->SetPosition(interpolatorPosition);
}

void TopDownCar::Describe(Fields<TopDownCar>& fields) {
  fields.Base<PController>()
      .Optional("tank", &TopDownCar::tank)
      .Optional("gravityMask", &TopDownCar::gravityMask)
      .Optional("steerWheels", &TopDownCar::steerWheels);
}

float TopDownCar::Throttle() const {
  if (controlType == ControlType::Relative) return axis.z;
  // Within 10 degrees of the stick's direction the push sets the throttle. Beyond that a tank
  // stands until it has turned, while other vehicles slow with the angle: 50 degrees give 1 -
  // 50/125 = 0.6, and 100 or more give 0.2.
  const float angle = AngleBetween(Owner()->Forward(), axis);
  if (angle <= 10) return glm::length(axis);
  return tank ? 0 : std::clamp(1 - angle / 125, 0.2f, 1.f);
}

void TopDownCar::CalculateMovement() {
  movement =
      Owner()->Forward() * Throttle() * GetSettingsContainer()->GetSetting(SettingName::Speed)->current;
}

void TopDownCar::CalculateVelocity() { velocity = GetRigidbody()->velocity; }

float TopDownCar::Steering() const {
  if (controlType == ControlType::Absolute) {
    // The angle to a released stick would be that between two zeros, whose signs decide it.
    if (GetSqrMagniture(axis) == 0) return 0;
    // Degrees are cut to one either way, so 30 steers fully and 0.4 only by 0.4, which eases the
    // vehicle onto the stick's direction.
    return std::clamp(AngleSigned(Owner()->Forward(), axis, kUp), -1.f, 1.f);
  }
  // A wheeled vehicle has to be rolling to turn; a tank does not.
  if (!tank && glm::length(velocity) < 5) return 0;
  return axis.z < 0 ? -axis.x : axis.x;
}

void TopDownCar::Rotate(float deltaTime) {
  const float steering = Steering();
  anglesRotation.y =
      steering * GetSettingsContainer()->GetSetting(SettingName::AngularSpeed)->current * deltaTime;
  Owner()->Rotate(anglesRotation);
  for (SceneObject* wheel : steerWheels) {
    if (!wheel) continue;
    const Vec3 euler = wheel->LocalEuler();
    wheel->SetLocalEuler({euler.x, steering > 0.1f ? steering * 35 : 0, euler.z});
  }
}

void TopDownCar::Gravity(float deltaTime) {
  const SceneObject& car = *Owner();
  const auto ground = Physics::Raycast({car.Position() + kUp * 5.f, -kUp}, 10, gravityMask);
  if (!ground) return;
  // Only tilts the vehicle, by a part of the angle to the ground's normal: 10 degrees at a step of
  // 0.02 s give 0.6.
  anglesRotation.x = AngleSigned(ground->normal, car.Up(), -car.Right()) * deltaTime * 3;
  anglesRotation.z = AngleSigned(ground->normal, car.Up(), -car.Forward()) * deltaTime * 3;
}

}  // namespace Qavo

/*
 * Turns a weapon mount a little each frame, either towards a target or the way two input axes
 * point. In both cases messages only store the wanted state and OnFrame does the turning. The
 * automatic kind also passes on what it follows, but just when that changes.
 */
#include "battle/weapons/aiming_systems.h"

#include "battle/combat/hit_points_system.h"
#include "battle/control/p_controller.h"
#include "battle/weapons/weapon_behavior.h"
#include "core/formats/text_format.h"
#include "core/registry/scene_helpers.h"

namespace Qavo {

void AimingSystemBase::Describe(Fields<AimingSystemBase>& fields) {
  fields.Optional("obj", &AimingSystemBase::obj)
      .Optional("baseTransform", &AimingSystemBase::baseTransform)
      .Optional("axis", &AimingSystemBase::axis)
      .Optional("speed", &AimingSystemBase::speed);
}

void AimingSystemAuto::Describe(Fields<AimingSystemAuto>& fields) {
  fields.Base<AimingSystemBase>()
      .Optional("controller", &AimingSystemAuto::controller)
      .Optional("weaponBehavior", &AimingSystemAuto::weaponBehavior);
}

void AimingSystemAuto::Init(SceneObject* body) {
  baseTransform = body;
  obj = Owner();
}

// Listens to the controller and to the hit points beside it, and makes the weapon behaviour a
// receiver of its own Targetting messages.
void AimingSystemAuto::Start() {
  if (controller) {
    controller->AddSubscriber(this);
    if (auto* hitPoints = controller->GetComponent<HitPointsSystem>()) hitPoints->AddSubscriber(this);
  }
  if (weaponBehavior) AddSubscriber(weaponBehavior);
}

void AimingSystemAuto::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Destroy) {
    ColoredDebug::Log(Owner()->name + " [Reaction on Destroy!]", {"yellow"});
    SetEnabled(false);
  }
  if (message == Message::Respawn) SetEnabled(true);
  if (message == Message::Targetting) target = parameters.Get<SceneObject>();
}

void AimingSystemAuto::SetTarget(SceneObject* followed) {
  // OnFrame calls this every frame, so without this test the receivers would get a message each
  // time.
  if (followed == priorTarget) return;
  priorTarget = followed;
  ColoredDebug::Log("AimingSystem set target: [" + GetName(followed) + "]", {"orange"});
  Event(Message::Targetting, {followed});
}

void AimingSystemAuto::OnFrame() {
  constexpr float kCone = 30;  // degrees to either side
  if (!obj) return;
  const bool aims = target && baseTransform;
  const Vec3 direction = aims ? target->Position() - baseTransform->Position() : Vec3(0);
  // This is the share of the remaining turn made in one frame: at 60 frames a second and speed 10
  // it is about 0.17, so the mount slows as it closes in.
  const float blend = Time::Delta() * speed;
  // The angle is taken from the body's forward, not the mount's, so the mount's own turn does not
  // widen the cone. A target at exactly 30 degrees is already outside. One at the body's very
  // position gives no direction, and then neither branch runs.
  if (!aims ||
      (direction != Vec3(0) && std::abs(AngleSigned(baseTransform->Forward(), direction, axis)) >= kCone)) {
    SetTarget(nullptr);
    // Without a target in the cone the mount eases back to its rest pose, which is no local
    // rotation.
    obj->SetLocalRotation(Slerp(obj->LocalRotation(), Quat(), blend));
  } else if (direction != Vec3(0)) {
    SetTarget(target);
    obj->SetRotation(Slerp(obj->Rotation(), LookRotation(direction), blend));
  }
  // Keeps just the turn about the axis: with axis (0, 1, 0), angles of (12, 40, 3) become (0, 40,
  // 0). The axis must have unit length, or the angle would be scaled each frame.
  obj->SetLocalEuler(glm::dot(obj->LocalEuler(), axis) * axis);
}

void AimingSystemManual::Describe(Fields<AimingSystemManual>& fields) {
  fields.Base<AimingSystemBase>()
      .Optional("xAxis", &AimingSystemManual::xAxis)
      .Optional("yAxis", &AimingSystemManual::yAxis);
}

void AimingSystemManual::Start() { Registry::AddSubscriber(StaticType::Input, this); }

void AimingSystemManual::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::Axis || !parameters.Has<Axis>()) return;
  // Each message carries one axis, so the other keeps its last value until its own message comes.
  if (parameters.Get<Axis>() == xAxis) axisInput.x = -parameters.Get<float>();
  if (parameters.Get<Axis>() == yAxis) axisInput.z = -parameters.Get<float>();
}

void AimingSystemManual::OnFrame() {
  // With both axes at zero the mount keeps its facing, as there is no direction to look in.
  if (obj && axisInput != Vec3(0))
    obj->SetRotation(LookRotation(Slerp(obj->Forward(), axisInput, Time::Delta() * speed)));
}

}  // namespace Qavo

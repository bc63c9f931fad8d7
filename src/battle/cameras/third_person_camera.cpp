#include "battle/cameras/third_person_camera.h"

#include "core/button_key.h"
#include "core/scene_helpers.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"

namespace Qavo {

void ThirdPersonCamera::Describe(Fields<ThirdPersonCamera>& fields) {
  fields.Base<AimingCamera>()
      .Required("xJoint", &ThirdPersonCamera::xJoint)
      .Required("yJoint", &ThirdPersonCamera::yJoint)
      .Optional("pitchLimits", &ThirdPersonCamera::pitchLimits)
      .Optional("sensitivity", &ThirdPersonCamera::sensitivity)
      .Optional("obstacles", &ThirdPersonCamera::obstacles)
      .Optional("closestPosition", &ThirdPersonCamera::closestPosition);
}

void ThirdPersonCamera::Start() {
  restPosition = camera->Owner()->LocalPosition();
  RegisterInSwitcher();
  Registry::AddSubscriber(StaticType::Input, this);
  Registry::AddSubscriber(StaticType::UnitsContainer, this);
}

void ThirdPersonCamera::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::HeroChase) {
    SceneObject* hero = parameters.Get<SceneObject>();
    SceneObject* point = hero ? FindRecursively(hero, "CameraPoint") : nullptr;
    SetTarget(point ? point : hero);
  } else if (message == Message::Respawn && target) {
    yJoint->SetWorldEuler({0, target->WorldEuler().y, 0});
  } else if (message == Message::Axis) {
    if (parameters.Get<Axis>() == Axis::Mouse_Y) axis.x = -parameters.Get<float>();
    if (parameters.Get<Axis>() == Axis::Mouse_X) axis.y = parameters.Get<float>();
  }
}

void ThirdPersonCamera::OnFrame() {
  if (target) Owner()->SetPosition(target->Position());
  const bool zoomed = Effecter() && Effecter()->InZoom();
  const Vec2 rate = sensitivity * MouseSensitivity() * (zoomed ? Effecter()->ZoomFOV().Percent() : 1);
  const float pitch = DeltaAngle(0, xJoint->LocalEuler().x);
  xJoint->Rotate({std::clamp(pitch + axis.x * rate.y, pitchLimits.x, pitchLimits.y) - pitch, 0, 0});
  yJoint->Rotate({0, axis.y * rate.x, 0});
  if (obstacles != LayerMask{}) KeepClear();
}

void ThirdPersonCamera::KeepClear() {
  constexpr float kMargin = 0.3f, kReturnRate = 2;
  SceneObject& eye = *camera->Owner();
  const Vec3 from = eye.Parent()->Position();
  const Vec3 arm = eye.Parent()->ToWorldPoint(restPosition) - from;
  const float length = glm::length(arm);
  if (length == 0) return;
  const auto hit = Physics::Raycast({from, arm / length}, length + kMargin, obstacles, Triggers::Ignore);
  const float room = hit ? Clamp01((hit->distance - kMargin) / length) : 1;
  reach = std::min(room, reach + kReturnRate * Time::Delta());
  eye.SetLocalPosition(glm::mix(closestPosition, restPosition, reach));
}

}  // namespace Qavo

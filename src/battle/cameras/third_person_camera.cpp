#include "battle/cameras/third_person_camera.h"

#include "core/registry/scene_helpers.h"
#include "core/types/button_key.h"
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
  restTilt = xJoint->LocalEuler();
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
    // Looking the way the point faces, level: the last life's glance at the ground or the sky would stare
    // into whatever stands at the point.
    yJoint->SetWorldEuler({0, target->WorldEuler().y, 0});
    xJoint->SetLocalEuler(restTilt);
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

// The lens keeps a margin from every obstacle, not only from those on the line from the target: a post or a
// branch beside that line would fill the picture as well. Once it is so near the target that the unit's own
// head would fill the picture, it leaves the unit out, as a view from its eyes would.
void ThirdPersonCamera::KeepClear() {
  constexpr float kMargin = 0.3f, kReturnRate = 2, kStep = 0.1f, kOwnUnitLeftOut = 2;
  SceneObject& eye = *camera->Owner();
  const SceneObject& joint = *eye.Parent();
  const Vec3 from = joint.Position();
  const Vec3 arm = joint.ToWorldPoint(restPosition) - from;
  const float length = glm::length(arm);
  if (length == 0) return;
  const auto hit = Physics::Raycast({from, arm / length}, length + kMargin, obstacles, Triggers::Ignore);
  float room = hit ? Clamp01((hit->distance - kMargin) / length) : 1;
  const auto place = [&](float share) { return glm::mix(closestPosition, restPosition, share); };
  while (room > 0 &&
         Physics::CheckSphere(joint.ToWorldPoint(place(room)), kMargin, obstacles, Triggers::Ignore))
    room = std::max(0.f, room - kStep);
  reach = std::min(room, reach + kReturnRate * Time::Delta());
  eye.SetLocalPosition(place(reach));
  const LayerMask own = LayerMask::Of({"LocalPlayer"});
  const bool near = glm::distance(eye.Position(), from) < kOwnUnitLeftOut;
  camera->cullingMask = near ? camera->cullingMask & ~own : camera->cullingMask | own;
}

}  // namespace Qavo

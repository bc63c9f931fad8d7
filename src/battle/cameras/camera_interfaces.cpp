#include "battle/cameras/camera_interfaces.h"

#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "ui/options/options.h"

namespace Qavo {

void ICamera::RegisterInSwitcher() {
  if (auto* switcher = Instance<ICameraSwitcher>()) switcher->AddCamera(this);
}

void ICamera::UnRegisterInSwitcher() {
  if (auto* switcher = Instance<ICameraSwitcher>()) switcher->RemoveCamera(this);
}

ICameraEffecter* MainCameraBase::Effecter() {
  if (!effecter) effecter = GetComponent<ICameraEffecter>();
  return effecter;
}

void MainCameraBase::OnDestroyed() {
  if (Instance(kKey) == this) DeleteInstance();
}

void AimingCamera::Describe(Fields<AimingCamera>& fields) {
  fields.Required("camera", &AimingCamera::camera)
      .Optional("cameraTransform", &AimingCamera::cameraTransform)
      .Optional("mask", &AimingCamera::mask);
}

void AimingCamera::OnDestroyed() {
  UnRegisterInSwitcher();
  MainCameraBase::OnDestroyed();
}

float AimingCamera::MouseSensitivity() {
  const auto* options = Instance<IOptions>();
  const float percent = options ? options->GetValue(OptionType::MouseSensitivity) : 0;
  // A game without the option must still be able to look around.
  return percent > 0 ? percent / 100 : 1;
}

void AimingCamera::CastAim() {
  constexpr float kRange = 500;
  const SceneObject& eye = cameraTransform ? *cameraTransform : *camera->Owner();
  // From a little beyond the pivot, so that nothing between a trailing camera and its unit is hit.
  const Ray ray{eye.Position() - eye.Forward() * (eye.LocalPosition().z * 1.25f), eye.Forward()};
  const auto hit = Physics::Raycast(ray, kRange, mask);
  pointFromCamera = hit ? hit->point : ray.At(kRange);
  Event(Message::Aiming, {pointFromCamera, ray});
}

}  // namespace Qavo

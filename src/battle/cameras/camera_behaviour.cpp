/*
 * Aims a rig-mounted camera through the middle of the screen and, in first person, turns the rig
 * with the mouse. Mouse messages only store the axis values; OnFrame turns them into rotation.
 * Without a rig, starting logs an error and subscribes to nothing.
 */
#include "battle/cameras/camera_behaviour.h"

#include "core/types/button_key.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"

namespace Qavo {

void CameraBehaviour::Describe(Fields<CameraBehaviour>& fields) {
  fields.Optional("transform", &CameraBehaviour::transform)
      .Required("mainCamera", &CameraBehaviour::mainCamera);
}

void CameraBehaviour::InitComponents() {
  transform = Owner();
  mainCamera = GetComponentInChildren<Camera>();
}

void CameraBehaviour::Start() {
  if (!transform) return Log::Error("SET transform!!!");
  Registry::AddSubscriber(StaticType::Input, this);
  Registry::AddSubscriber(StaticType::GameManager, this);
}

Ray CameraBehaviour::GetRay() const { return mainCamera->ViewportPointToRay({0.5f, 0.5f}); }

Vec3 CameraBehaviour::PointFromCamera() {
  const auto hit = Physics::Raycast(GetRay(), 100);
  return hit ? hit->point : Vec3(0);
}

SceneObject* CameraBehaviour::Root() {
  if (!instance || !instance->transform) return nullptr;
  if (!instance->root) {
    const Vec3 euler = instance->transform->WorldEuler();
    instance->root = SceneObject::Create("Camera Root");
    // Pitch is dropped so that the object stays level: a camera at (60, 30, 0) gives (0, 30, 0).
    // It is set on creation only and does not follow later turns.
    instance->root->SetWorldEuler({0, euler.y, euler.z});
  }
  return instance->root;
}

void FPCamera::Describe(Fields<FPCamera>& fields) {
  fields.Base<CameraBehaviour>().Optional("sensitive", &FPCamera::sensitive);
}

void FPCamera::Start() {
  CameraBehaviour::Start();
  if (transform) Input::SetCursorLock(CursorLock::Locked);
}

void FPCamera::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::Axis) return;
  // Kept until the next message for this axis, so OnFrame goes on turning by it in between.
  if (parameters.Get<Axis>() == Axis::Mouse_X) axis.x = parameters.Get<float>();
  if (parameters.Get<Axis>() == Axis::Mouse_Y) axis.y = parameters.Get<float>();
}

void FPCamera::OnFrame() {
  if (!transform) return;
  // Pitch stops at 85 either way, short of straight up or down, so the view cannot tip over; yaw
  // has no limit. With sensitivity 5, an axis of 2 and 0.02 seconds, it changes by 0.2.
  localEuler.x = std::clamp(localEuler.x - sensitive.y * axis.y * Time::Delta(), -85.f, 85.f);
  localEuler.y += sensitive.x * axis.x * Time::Delta();
  transform->SetLocalEuler(localEuler);
}

}  // namespace Qavo

/*
 * Turns mouse input into the pitch and yaw of a first-person view, with recoil, auto-aim and zoom
 * on top. Reaction only stores the axes and the wanted anchor; the physics step applies them,
 * either through the auto-aimer or through Look. Zoom goes round by the hub: a camera or an
 * effecter broadcasts it, ZoomEffecter takes it up and eases the field of view, and the camera
 * asks its effecter whether it is zoomed.
 */
#include "battle/cameras/first_person_camera.h"

#include "battle/control/unit_controller.h"
#include "engine/render/camera.h"
#include "ui/hub.h"

namespace Qavo {

void FirstPersonCamera::Describe(Fields<FirstPersonCamera>& fields) {
  fields.Base<AimingCamera>()
      .Optional("sencitivityNormal", &FirstPersonCamera::sencitivityNormal)
      .Optional("sencitivityZoom", &FirstPersonCamera::sencitivityZoom)
      .Required("rotationObject", &FirstPersonCamera::rotationObject)
      .Required("normalPosition", &FirstPersonCamera::normalPosition)
      .Optional("crouchPosition", &FirstPersonCamera::crouchPosition)
      .Optional("deathPosition", &FirstPersonCamera::deathPosition)
      .Optional("handsCamera", &FirstPersonCamera::handsCamera)
      .Optional("autoAimer", &FirstPersonCamera::autoAimer);
}

void FirstPersonCamera::Start() {
  RegisterInSwitcher();
  currentPosition = normalPosition;
  Registry::AddSubscriber(StaticType::Input, this);
  if (Hands()) handsPos = Hands()->LocalPosition();
  autoAimer.Init(rotationObject, Owner());
}

void FirstPersonCamera::Activate(bool on) { camera->SetEnabled(on); }

SceneObject* FirstPersonCamera::Hands() const {
  return handsCamera ? handsCamera->Owner()->Child(1) : nullptr;
}

void FirstPersonCamera::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::Button:
      if (parameters.Get<ButtonKey>() == ButtonKey::Fire2 && parameters.Get<ButtonMode>() == ButtonMode::Down)
        ToggleZoom();
      break;
    case Message::Axis: {
      const auto values = parameters.Get<AxisValues>();
      // An axis missing from the message keeps its last value, so a message with Mouse_X alone
      // does not stop the pitch.
      axis = {AxisValue(values, Axis::Mouse_X).value_or(axis.x),
              AxisValue(values, Axis::Mouse_Y).value_or(axis.y)};
      break;
    }
    case Message::Destroy:
    case Message::Respawn:
      currentPosition = message == Message::Destroy ? deathPosition : normalPosition;
      if (handsCamera) handsCamera->Owner()->SetActive(message == Message::Respawn);
      break;
    case Message::Recoil: Kick(parameters.Get<float>()); break;
    case Message::Crouch: currentPosition = parameters.Get<bool>() ? crouchPosition : normalPosition; break;
    default: break;
  }
}

void FirstPersonCamera::ToggleZoom() {
  if (!handsCamera) return;
  // Read before the broadcast, which may already change what InZoom() answers.
  const bool zoomed = InZoom();
  // An empty mask makes the hands camera draw nothing while zoomed; on the way out it draws
  // LocalPlayer again.
  handsCamera->cullingMask = zoomed ? LayerMask::Of({"LocalPlayer"}) : LayerMask{};
  Hub::Broadcast(Message::Zoom, {!zoomed});
}

void FirstPersonCamera::Kick(float power) {
  Log::Info("Recoil!");
  // A kick that comes within 0.02 seconds of another cancels the one still waiting, so only the
  // later one starts.
  recoilRoutine.Stop();
  // What shows of the last kick stays in the aim.
  currentEulerAngles.x -= recoil.value;
  recoilRoutine = After(0.02, [this, power] { recoil.Start(this, power); });
}

Vec2 FirstPersonCamera::Sencitivity() {
  // The sensitivity follows the zoom range. With the defaults, a Percent() of 0.5 gives {55,
  // 27.5}, halfway between {10, 5} and {100, 50}.
  const Vec2 own = InZoom() ? glm::mix(sencitivityZoom, sencitivityNormal, Effecter()->ZoomFOV().Percent())
                            : sencitivityNormal;
  return own * MouseSensitivity();
}

void FirstPersonCamera::OnPhysicsStep() {
  autoAimer.Check();
  // Auto-aim steers only while the mouse is at rest; the slightest movement hands control back to
  // Look.
  if (InZoom() && autoAimer.Active() && axis == Vec2(0)) {
    autoAimer.Aim(recoil.value);
    // The angles are read back so that Look goes on from where auto-aim left the view. DeltaAngle
    // makes the pitch signed, 350 becoming -10, as the clamp in Look expects.
    currentEulerAngles = {DeltaAngle(0, Owner()->LocalEuler().x), rotationObject->LocalEuler().y};
  } else {
    Look();
  }
  // The hands slide back from their rest position with the kick: a recoil of 6 moves them by 0.1.
  if (Hands()) Hands()->SetLocalPosition(handsPos - kForward * (recoil.value / 60));
  CastAim();
}

void FirstPersonCamera::Look() {
  const Vec2 turn = axis * Sencitivity() * Time::Delta();
  // Pitch grows downwards, hence the minus. An axis of 1 at a sensitivity of 100 turns the yaw by
  // 2 degrees in a step of 0.02 seconds.
  currentEulerAngles = {std::clamp(currentEulerAngles.x - turn.y, -85.f, 85.f),
                        currentEulerAngles.y + turn.x};
  // Recoil comes off after the clamp and is not stored, so the view can pass the limit for a
  // while: -85 with a recoil of 3 shows as -88.
  Owner()->SetLocalEuler({currentEulerAngles.x - recoil.value, 0, 0});
  rotationObject->SetLocalEuler({0, currentEulerAngles.y, 0});
  // Without an anchor, such as an unset deathPosition, the eyes stay where they are.
  if (currentPosition)
    Owner()->SetPosition(Slerp(Owner()->Position(), currentPosition->Position(), 2 * Time::Delta()));
}

void ZoomEffecter::Describe(Fields<ZoomEffecter>& fields) {
  fields.Required("camera", &ZoomEffecter::camera)
      .Optional("zoomFOV", &ZoomEffecter::zoomFOV)
      .Optional("seconds", &ZoomEffecter::seconds)
      .Optional("whileHeld", &ZoomEffecter::whileHeld);
}

void ZoomEffecter::Start() {
  // Taken before any zoom changes it, as this is the view that a blend of 0 returns to.
  normalFOV = camera->fieldOfView;
  Registry::AddSubscriber(StaticType::UI, this);
  if (whileHeld) Registry::AddSubscriber(StaticType::Input, this);
}

void ZoomEffecter::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Zoom) inZoom = parameters.Get<bool>();
  if (message == Message::Button && whileHeld && parameters.Get<ButtonKey>() == ButtonKey::Fire2) {
    const bool wanted = parameters.Get<ButtonMode>() != ButtonMode::Up;
    // Only a change is broadcast, so holding the button does not repeat it. inZoom itself changes
    // when the Zoom message arrives.
    if (wanted != inZoom) Hub::Broadcast(Message::Zoom, {wanted});
  }
}

void ZoomEffecter::OnFrame() {
  // The blend moves at a steady rate and can turn back midway without a jump; smoothstep then
  // softens both ends. At 0.15 seconds a frame of 0.03 adds 0.2, which shows as about 0.1. Zero
  // seconds makes the change in one frame and avoids the division.
  blend = MoveTowards(blend, inZoom ? 1.f : 0.f, seconds > 0 ? Time::Delta() / seconds : 1);
  camera->fieldOfView = Lerp(normalFOV, zoomFOV.current, glm::smoothstep(0.f, 1.f, blend));
}

}  // namespace Qavo

/*
 * Shows the hangar scene from a camera that circles by itself and answers to mouse drag and wheel.
 * Each frame adds the player's drag to the automatic turn and applies the zoom, while page
 * messages switch the object on or off and pause or resume the automatic turn.
 */
#include "battle/cameras/camera_in_base.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/pointer.h"

namespace Qavo {

void CameraInBase::Describe(Fields<CameraInBase>& fields) {
  fields.Optional("enablePages", &CameraInBase::enablePages)
      .Optional("senders", &CameraInBase::senders)
      .Optional("rotationSpeed", &CameraInBase::rotationSpeed)
      .Optional("zoomSpeed", &CameraInBase::zoomSpeed)
      .Optional("zoom", &CameraInBase::zoom)
      .Optional("mainCamera", &CameraInBase::mainCamera)
      .Optional("chase", &CameraInBase::chase);
}

void CameraInBase::OnCreated() {
  // Replaces the base version, which takes the key unconditionally: a secondary camera must not
  // displace the main one.
  if (mainCamera) SaveInstance();
}

void CameraInBase::Start() {
  for (const StaticType sender : senders) Registry::AddSubscriber(sender, this);
  if (mainCamera) RegisterInSwitcher();
  // Replaces the default of 6, so that the Base page brings back the configured speed.
  rotationSpeedSave = rotationSpeed;
}

void CameraInBase::OnDestroyed() {
  UnRegisterInSwitcher();
  MainCameraBase::OnDestroyed();
}

Camera* CameraInBase::GetCamera() {
  if (!camera) camera = GetComponentInChildren<Camera>(Inactive::Include);
  return camera;
}

void CameraInBase::Activate(bool on) {
  if (GetCamera()) camera->SetEnabled(on);
}

void CameraInBase::OnFrame() {
  if (!chase) {
    // A press on a widget, or a drag over a dialog's slider, is the widget's: it does not turn the scene.
    const Vec2 mouse = Input::MousePosition();
    // Decided once, at the press: a drag begun on the scene goes on turning it even when the mouse
    // crosses a widget.
    if (Input::KeyDown(Input::kMouseLeft)) turning = !Pointer::IsOverUI(mouse);
    if (!Input::KeyHeld(Input::kMouseLeft)) turning = false;
    const float drag = turning ? Input::Axis("Mouse_X") * 100 : 0;
    // Counts the hand's part only, in either direction: an axis of 0.5 over 0.02 seconds adds 1
    // degree, while the scene turns 1.06 with the automatic 3 a second.
    turnedByHand += std::abs(drag * Time::Delta());
    Owner()->RotateAround(Owner()->Position(), kUp, (drag + rotationSpeed) * Time::Delta());
    // The wheel turned up, away from the player, narrows the view: the scene comes closer.
    if (!Pointer::IsOverUI(mouse)) zoom -= Input::Axis("Mouse_Scroll") * Time::Delta() * zoomSpeed;
  }
  // Applied in chase too, where the wheel is ignored but zoom can still be set from outside.
  if (GetCamera()) camera->fieldOfView = zoom.current;
}

void CameraInBase::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::SetPage) return;
  const Page page = parameters.Get<Page>();
  Owner()->SetActive(std::ranges::count(enablePages, page) > 0);
  if (page == Page::Base) rotationSpeed = rotationSpeedSave;
  // Going from Equipment to Shop finds the speed already at 0; saving that would lose the real
  // one, and the Base page could not restart the turn.
  if ((page == Page::Equipment || page == Page::Shop) && rotationSpeed != 0)
    rotationSpeedSave = std::exchange(rotationSpeed, 0.f);
}

}  // namespace Qavo

#pragma once

#include "battle/cameras/aiming_target.h"
#include "battle/cameras/camera_interfaces.h"
#include "battle/weapons/recoil.h"

namespace Qavo {

// A unit's eyes. Its own object pitches and glides between the anchors, `rotationObject` yaws. It hears
// Axis [AxisValues], Recoil [power], Crouch [bool], Destroy and Respawn, and on Fire2 has the hub send Zoom.
class FirstPersonCamera : public AimingCamera {
 public:
  static void Describe(Fields<FirstPersonCamera>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;
  std::string Name() const override { return Owner()->name; }
  void Activate(bool on) override;

  // Degrees of yaw and pitch a second for a unit of each axis, as things stand.
  Vec2 Sencitivity();

  Vec2 sencitivityNormal{100, 50};
  Vec2 sencitivityZoom{10, 5};  // at the narrowest zoom
  Handle<SceneObject> rotationObject;
  Handle<SceneObject> normalPosition, crouchPosition, deathPosition;
  Handle<Camera> handsCamera;  // its second child is the hands
  AutoAimer autoAimer;
  Vec2 currentEulerAngles{0};  // pitch, yaw

 private:
  void Start() override;
  void OnDisabled() override { Registry::RemoveSubscriber(StaticType::Input, this); }
  void OnPhysicsStep() override;
  bool InZoom() { return Effecter() && Effecter()->InZoom(); }
  void ToggleZoom();
  void Kick(float power);
  void Look();
  SceneObject* Hands() const;

  Vec2 axis{0};
  Recoil recoil;
  RoutineHandle recoilRoutine;
  Handle<SceneObject> currentPosition;
  Vec3 handsPos{0};
};

// Narrows its camera's view while the hub says Zoom [true].
class ZoomEffecter : public Component, public ICameraEffecter {
 public:
  static void Describe(Fields<ZoomEffecter>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;
  bool InZoom() const override { return inZoom; }
  Clamper ZoomFOV() const override { return zoomFOV; }

  Handle<Camera> camera;
  Clamper zoomFOV{10, 32, 60};
  float seconds = 0.15f;   // that the change takes
  bool whileHeld = false;  // it asks for the zoom itself while Fire2 is held, for cameras that do not

 private:
  void Start() override;
  void OnFrame() override;

  float normalFOV = 60;
  float blend = 0;
  bool inZoom = false;
};

}  // namespace Qavo

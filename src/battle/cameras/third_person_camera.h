#pragma once

#include "battle/cameras/camera_interfaces.h"

namespace Qavo {

// Looks over the shoulder of the unit that HeroChase names: its object sits on the unit's "CameraPoint" and
// two joints below it turn with the mouse.
class ThirdPersonCamera : public AimingCamera {
 public:
  static void Describe(Fields<ThirdPersonCamera>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  std::string Name() const override { return Description(); }
  void Activate(bool on) override { Owner()->SetActive(on); }
  void SetTarget(SceneObject* followed) override { target = followed; }

  Handle<SceneObject> xJoint;  // pitch
  Handle<SceneObject> yJoint;  // yaw
  Vec2 pitchLimits{-85, 85};   // up and down
  Vec2 sensitivity{1, 1};      // degrees of yaw and pitch for a unit of each axis
  // What the camera moves in front of rather than look through.
  LayerMask obstacles;
  // Where an obstacle right behind the target leaves the camera: somewhere that the target does not block the
  // view.
  Vec3 closestPosition{0};

 private:
  void Start() override;
  void OnFrame() override;
  void OnPhysicsStep() override { CastAim(); }
  void KeepClear();

  Handle<SceneObject> target;
  Vec2 axis{0};  // pitch and yaw of each frame
  Vec3 restPosition{0};
  Vec3 restTilt{0};  // of the pitch joint, to which a respawn brings the view back
  float reach = 1;   // the share of the way from the joint to its rest position at which the camera is
};

}  // namespace Qavo

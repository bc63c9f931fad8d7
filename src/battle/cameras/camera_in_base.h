#pragma once

#include "battle/cameras/camera_interfaces.h"
#include "core/types/page.h"

namespace Qavo {

// The hangar's camera: circles its object, can be dragged and zoomed, and shows on its own pages only.
class CameraInBase : public MainCameraBase, public ICamera {
 public:
  static void Describe(Fields<CameraInBase>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Camera* GetCamera() override;
  Vec3 PointFromCamera() override { return Vec3(0); }
  std::string Name() const override { return Owner()->name; }
  bool IsMain() const override { return true; }
  void Activate(bool on) override;

  std::vector<Page> enablePages;
  std::vector<StaticType> senders;
  float rotationSpeed = 3;   // degrees a second; it stands still in the shop and the wardrobe
  float zoomSpeed = 3;       // degrees a second for a unit of the wheel
  Clamper zoom{30, 45, 60};  // the field of view
  bool mainCamera = true;
  bool chase = false;      // ignores input and does not turn
  float turnedByHand = 0;  // degrees the player has dragged it round, in all

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  void OnFrame() override;

  Handle<Camera> camera;
  float rotationSpeedSave = 6;
  bool turning = false;  // the button went down over the scene, not over a widget
};

}  // namespace Qavo

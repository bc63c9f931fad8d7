#pragma once

#include "battle/cameras/camera_behaviour.h"
#include "core/types/page.h"
#include "ui/input/input_controller.h"

namespace Qavo {

NAMED_ENUM(CameraMode, Perspective = 0, Ortographic90 = 1, Ortographic45 = 2);

// Follows the player's unit from above, a little ahead of it, and poses for the menu and the shop. The rig
// moves and yaws, the camera's parent pitches, the camera zooms. Hears Zoom [percent] and sends ZoomPercent
// [beyond half].
class TopDownCamera : public CameraBehaviour {
 public:
  static void Describe(Fields<TopDownCamera>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Jumps there at once.
  void SetTarget(SceneObject* followed) override;
  // Through the pointer.
  Ray GetRay() const override;
  void ChangeMode(CameraMode newMode);
  void SwitchMode();
  // Glides to that share of the zoom range, which may lie outside 0..1.
  void SetZoom(float percent);

  float speed = 10;
  float rotationSpeed = 50;                // of a drag in the shop
  float offset = 2.5f;                     // how far it looks ahead
  Clamper zoomConstraints{-30, -18, -18};  // the camera's depth, in perspective
  Clamper zoomOrtographic{10, 10, 30};
  CameraMode defaultMode = CameraMode::Ortographic45;
  LayerMask mainCullingMask = LayerMask::All();
  LayerMask shopCullingMask = LayerMask::All();
  float shopZoom = -0.34f;
  float effectsZoom = -0.34f;
  float shopY = -1.3f;
  std::vector<float> randomY{90, -90, 180, 0};  // one of these is added to the yaw on the menu

  CameraMode mode = CameraMode::Perspective;

 private:
  void Start() override;
  void OnFrame() override;
  void ReadSticks(const AxisValues& values);
  void SetPage(Page newPage);
  void Pose(float pitch, float yaw);
  void ReportZoom(float percent);
  void DragInShop();
  Routine Zoom(float percent);

  Handle<SceneObject> target;
  Vec2 axisLeft{0}, axisRight{0};
  Vec3 eulerAngles{0};
  Page page = Page::Base;
  bool inShop = false;
  bool zoomedOut = false;
  RoutineHandle zoomRoutine;
};

}  // namespace Qavo

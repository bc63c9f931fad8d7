#pragma once

#include "core/messages/bus.h"
#include "core/settings/clamper.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"

namespace Qavo::Craft {

// The rig that orbits the build. It turns, tilts, pans and zooms by mouse or fingers, steps between stages,
// and tells the hub of each step (Movement) and of each tap on a cube or the field (Hit). Gestures leave the
// side sixths and the bottom eighth of the screen to the panels.
class FixedCamera : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<FixedCamera>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  // One stage up (1) or down (-1), unless a step is under way.
  void Move(int direction);
  // Pans along the ground; the direction is in the camera's space.
  void Move(Vec3 direction);
  void SetZoom(float distance);
  // Glides back over the plot, keeping the stage, the turn, the tilt and the zoom.
  void Recentre();
  void SetSwipe(float angle);

  // Each takes one frame's movement in pixels, and says whether it was enough to count.
  bool CheckRotateAndMovement(Vec2 delta);
  bool CheckZoom(float delta);
  // One frame of a touch screen.
  void ReadTouches(std::span<const Touch> touches);
  // Where a tap at that screen position would land: on a cube or the field, inside the active area.
  std::optional<RayHit> Aim(Vec2 position) const;
  bool Dragging() const { return inMove; }

  // A negative speed reverses its gesture.
  float movementSpeed = 50, zoomSpeed = 50, upSpeed = 10, rotationSpeed = 10, swipeSpeed = 10;
  Clamper zoomConstraints{20, 20, 90};   // the camera's local z
  Clamper swipeConstraints{20, 40, 70};  // the tilt, in degrees
  Handle<SceneObject> swipeTransform;
  Handle<Camera> camera;
  float cast = 250;  // the length of a tap's ray
  LayerMask mask;
  bool swipeRotate = true;  // a vertical drag tilts; otherwise a vertical flick steps the stage

 private:
  void Start() override;
  void OnFrame() override;
  bool PointerBelongsToUI();
  void ReadMouse();
  void ReadPinch(const Touch& first, const Touch& second);
  void BeginDrag();
  void Tap(Vec2 position) const;
  // Two clicks in quick succession beside the plot bring it back.
  void NoteClick(Vec2 position);
  Routine StepStage(int direction);
  Routine GlideHome();

  bool checkInput = true;  // a release would be a tap
  bool inMove = false;
  bool inZoom = false;
  bool pressedOnUI = false;
  float oldDistance = 0;  // between the two fingers
  Vec2 oldMousePosition{0};
  Vec2 home{0};  // the ground position over the plot, where the rig starts
  struct Click {
    Vec2 position{0};
    double time = -1;  // none
  };
  Click press, lastMiss;
  RoutineHandle step, glide;
};

}  // namespace Qavo::Craft

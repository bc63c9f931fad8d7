#pragma once

#include "battle/cameras/camera_interfaces.h"

namespace Qavo {

// The base of main cameras on a rig. It listens to the input service and the game manager.
class CameraBehaviour : public MainCameraBase {
 public:
  static void Describe(Fields<CameraBehaviour>& fields);
  std::string Description() const override { return "[CameraBehavior] " + Owner()->name; }

  Camera* GetCamera() override { return mainCamera; }
  SceneObject* Transform() override { return transform; }
  // What the ray hits within 100; zero when that is nothing.
  Vec3 PointFromCamera() override;
  // Through the middle of the screen.
  virtual Ray GetRay() const;
  // Takes its own object as the rig, and the first camera below it.
  void InitComponents();

  // A level object that faces as the top-down camera did when first asked. Null before one has started.
  static SceneObject* Root();

  Handle<SceneObject> transform;  // the rig
  Handle<Camera> mainCamera;

 protected:
  void Start() override;

  static inline Handle<CameraBehaviour> instance;

 private:
  Handle<SceneObject> root;
};

// Turns its rig with the mouse, and locks the cursor.
class FPCamera : public CameraBehaviour {
 public:
  static void Describe(Fields<FPCamera>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Vec2 sensitive{10, 5};  // degrees a second for a unit of each axis

 private:
  void Start() override;
  void OnFrame() override;

  Vec3 localEuler{0};
  Vec2 axis{0};
};

}  // namespace Qavo

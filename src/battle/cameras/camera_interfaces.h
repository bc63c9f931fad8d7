#pragma once

#include "core/settings/clamper.h"
#include "engine/prelude.h"
#include "ui/main_camera.h"

namespace Qavo {

// The zoom of a main camera, on the same object.
class ICameraEffecter : public virtual ISubscriber {
 public:
  virtual bool InZoom() const = 0;
  // The zoomed field of view, between the narrowest and the widest.
  virtual Clamper ZoomFOV() const = 0;
};

// A camera that the switcher can turn on and off.
class ICamera {
 public:
  virtual ~ICamera() = default;
  virtual std::string Name() const = 0;
  virtual bool IsMain() const = 0;
  virtual void Activate(bool on) = 0;
  // Both do nothing when there is no switcher.
  void RegisterInSwitcher();
  void UnRegisterInSwitcher();
};

class ICameraSwitcher : public virtual IStatic {
 public:
  static constexpr StaticType kKey = StaticType::CameraSwitcher;
  virtual void AddCamera(ICamera* camera) = 0;
  virtual void RemoveCamera(ICamera* camera) = 0;
};

// The base of the main cameras. It takes the key when it is created, and gives up only its own entry.
class MainCameraBase : public Component, public Sender, public IMainCamera {
 public:
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message, const Parameters& = {}) override {}
  // Found on the object.
  ICameraEffecter* Effecter() override;
  SceneObject* Transform() override { return Owner(); }
  void SetTarget(SceneObject*) override {}

 protected:
  void OnCreated() override { SaveInstance(); }
  void OnDestroyed() override;

 private:
  Handle<ICameraEffecter> effecter;
};

// A main camera that sends Aiming [point, Ray] in every physics step.
class AimingCamera : public MainCameraBase, public ICamera {
 public:
  static void Describe(Fields<AimingCamera>& fields);
  Camera* GetCamera() override { return camera; }
  Vec3 PointFromCamera() override { return pointFromCamera; }
  bool IsMain() const override { return true; }

  Handle<Camera> camera;
  Handle<SceneObject> cameraTransform;  // where the ray leaves; by default the camera's object
  LayerMask mask;                       // what it hits

 protected:
  void OnDestroyed() override;
  void CastAim();
  // The player's option, as a factor.
  static float MouseSensitivity();

 private:
  Vec3 pointFromCamera{0};
};

}  // namespace Qavo

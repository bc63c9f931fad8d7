#pragma once

#include "battle/cameras/camera_interfaces.h"
#include "core/interfaces/cursor_controller.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

// While its object is active, the SwitchCamera button cycles through the cameras that have joined. Destroy
// activates it; Respawn and a new level deactivate it, which goes back to the main camera.
class CameraSwitcher : public StaticBehaviour, public ICameraSwitcher {
 public:
  static void Describe(Fields<CameraSwitcher>& fields);
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void AddCamera(ICamera* camera) override;
  void RemoveCamera(ICamera* camera) override;
  void NextCamera(int step);

  std::string slotsTag = "CameraSlot";  // objects with it become camera posts
  LayerMask cullingMask;                // of the cameras made for posts

 private:
  void Start() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void SwitchTo(ICamera* camera);
  void FindPosts();

  std::vector<Handle<ICamera>> cameras;
  Handle<ICamera> currentCamera, mainCamera;
};

// A camera post, off until the switcher comes to it.
class SimpleCamera : public Component, public ICamera {
 public:
  std::string Name() const override { return Owner()->name; }
  bool IsMain() const override { return false; }
  void Activate(bool on) override;

 private:
  void OnCreated() override { Activate(false); }
  void Start() override { RegisterInSwitcher(); }
  void OnDisabled() override { Log::Info("Camera {} disabled!", Name()); }
  void OnDestroyed() override { UnRegisterInSwitcher(); }
};

// Locks the mouse pointer for play. In a battle, holding the Cursor button frees it.
class CursorController : public StaticBehaviour, public ICursorController {
 public:
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void EnableCursor(bool enable) override;

 private:
  void Start() override { Registry::AddSubscriber(StaticType::Input, this); }
};

}  // namespace Qavo

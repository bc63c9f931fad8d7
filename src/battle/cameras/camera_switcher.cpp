/*
 * Keeps the cameras that have joined in one list and moves the view between them, and also frees
 * or locks the mouse pointer. Posts found by tag are given cameras and put in that list, while
 * others join through AddCamera. Button presses and disabling both end in SwitchTo, which turns
 * the old camera off before the new one on. CursorController shares no state with the switcher; it
 * only listens to the same input service.
 */
#include "battle/cameras/camera_switcher.h"

#include "core/types/button_key.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "services/scenes/iscene_manager.h"

namespace Qavo {

void CameraSwitcher::Describe(Fields<CameraSwitcher>& fields) {
  fields.Optional("slotsTag", &CameraSwitcher::slotsTag)
      .Optional("cullingMask", &CameraSwitcher::cullingMask);
}

void CameraSwitcher::Start() {
  Registry::AddSubscriber(StaticType::Input, this);
  Registry::AddSubscriber(StaticType::SceneManager, this);
  FindPosts();
}

void CameraSwitcher::OnEnabled() { Log::Info("<color=lime>{} enable!</color>", Owner()->name); }

void CameraSwitcher::OnDisabled() {
  Log::Info("<color=lime>{} disable!</color>", Owner()->name);
  // With no main camera known this passes null, which turns the current camera off and puts none
  // in its place.
  SwitchTo(mainCamera);
}

void CameraSwitcher::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::Button:
      if (parameters.Get<ButtonMode>() == ButtonMode::Down &&
          parameters.Get<ButtonKey>() == ButtonKey::SwitchCamera)
        NextCamera(1);
      break;
    case Message::Destroy: Owner()->SetActive(true); break;
    // The posts are looked up before the fall-through deactivates the object, so a new level both
    // adds its cameras and ends the cycling.
    case Message::LevelLoaded: FindPosts(); [[fallthrough]];
    case Message::Respawn: Owner()->SetActive(false); break;
    default: break;
  }
}

void CameraSwitcher::AddCamera(ICamera* camera) {
  // A camera listed twice would get two turns in the cycle.
  if (std::ranges::count(cameras, camera, &Handle<ICamera>::Get) > 0) return;
  cameras.emplace_back(camera);
  // The main camera is only noted as current, without a call to Activate. If a second one joins,
  // it takes over both handles.
  if (camera->IsMain()) currentCamera = mainCamera = camera;
}

void CameraSwitcher::RemoveCamera(ICamera* camera) {
  std::erase_if(cameras, [camera](ICamera* entry) { return entry == camera; });
  if (currentCamera == camera) currentCamera = nullptr;
  if (mainCamera == camera) mainCamera = nullptr;
}

void CameraSwitcher::NextCamera(int step) {
  // Entries whose camera is gone are dropped first, since the code below calls Name() on the
  // chosen entry and counts on the size.
  std::erase_if(cameras, [](ICamera* entry) { return !entry; });
  if (!Owner()->Active() || cameras.empty()) return;
  const int count = static_cast<int>(cameras.size());
  const auto found = std::ranges::find(cameras, currentCamera.Get(), &Handle<ICamera>::Get);
  // -1 stands for a current camera that is null or not in the list; a step of 1 then leads to the
  // first entry.
  const int current = found == cameras.end() ? -1 : static_cast<int>(found - cameras.begin());
  Log::Info("Camera current: [{}] {}", current, currentCamera ? currentCamera->Name() : "");
  // Past either end it goes to the opposite end, whatever the overshoot. With three cameras, 2 + 1
  // gives 0 and 0 - 1 gives 2.
  const int next = current + step >= count ? 0 : current + step < 0 ? count - 1 : current + step;
  Log::Info("Camera next: [{}] {}", next, cameras[next]->Name());
  SwitchTo(cameras[next]);
}

void CameraSwitcher::SwitchTo(ICamera* camera) {
  // Switching a camera's object off and on again would end its routines for nothing.
  if (camera == currentCamera) return;
  if (currentCamera) {
    Log::Info("Dectivate camera {}", currentCamera->Name());
    currentCamera->Activate(false);
  }
  currentCamera = camera;
  if (!camera) return;
  Log::Info("Activate camera {}", camera->Name());
  camera->Activate(true);
}

void CameraSwitcher::FindPosts() {
  for (SceneObject* post : Scene::FindAllWithTag(slotsTag)) {
    // The Camera goes first because SimpleCamera::Activate adds one where it finds none, and that
    // one would lack the culling mask. A post that already has both is left alone, so running this
    // again for each level is harmless.
    if (!post->GetComponent<Camera>()) post->AddComponent<Camera>()->cullingMask = cullingMask;
    if (!post->GetComponent<SimpleCamera>()) AddCamera(post->AddComponent<SimpleCamera>());
  }
}

void SimpleCamera::Activate(bool on) { Owner()->GetOrAddComponent<Camera>()->SetEnabled(on); }

void CursorController::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::Button || parameters.Get<ButtonKey>() != ButtonKey::Cursor) return;
  auto* scenes = Instance<ISceneManager>();
  const auto mode = parameters.Get<ButtonMode>();
  // Down frees the pointer and Up locks it again; Press is ignored.
  if (scenes && scenes->InBattle() && mode != ButtonMode::Press) EnableCursor(mode == ButtonMode::Down);
}

void CursorController::EnableCursor(bool enable) {
  if (Application::IsMobile()) return;
  Log::Warning("EnableCursor: {0}", enable);
  // A free cursor is free to leave the window too: it may be on its way to the desktop.
  Input::SetCursorLock(enable ? CursorLock::None : CursorLock::Locked);
  Input::SetCursorVisible(enable);
}

}  // namespace Qavo

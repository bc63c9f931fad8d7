#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

// Owns every scene object and component and runs their hooks. For the scene and content modules only.
struct Lifecycle {
  enum class Change { Parent, Children, Layer };

  // Building: nothing runs and nothing is active until Awaken.
  static SceneObject* NewObject(std::string name, SceneObject* parent, bool dormant);
  static Component* Attach(SceneObject& object, std::unique_ptr<Component> component, const TypeInfo& type);
  // A copy of the tree, with inner links pointing into the copy. With `unwrap` the root is left
  // out and its children are copied side by side.
  static std::vector<SceneObject*> Clone(const SceneObject& source, SceneObject* parent, bool unwrap);
  static void Awaken(const std::vector<SceneObject*>& roots);
  // Runs the hooks that the component's state calls for: created, enabled or disabled.
  static void Wake(Component& component);
  static void SetActiveQuietly(SceneObject& object, bool on) { object.activeSelf = on; }
  static void RefreshActive(SceneObject& object);
  static void Notify(SceneObject* object, Change change);

  // The frame.
  static bool HasPendingStarts();
  static void RunStarts();
  static void RunPhysicsStep() { RunStep(Component::kPhysicsStep, &Component::OnPhysicsStep); }
  static void RunFrameStep() { RunStep(Component::kFrameStep, &Component::OnFrame); }
  static void RunLateStep() { RunStep(Component::kLateStep, &Component::OnLateFrame); }
  static void Pause(bool paused);
  static void Quit();

  // Destruction: hooks first, then handles expire; memory stays until FreeDestroyed.
  static void Doom(Object& object, float delay);
  static void DestroyDoomed();
  static void DestroyNow(const std::vector<SceneObject*>& objects);
  static void DestroyNow(Component& component);
  static void DestroyScene();  // all but what is kept across scenes
  static void FreeDestroyed();

  static std::vector<SceneObject*>& Roots(bool dormant);
  static int ObjectCount();
  static uint32_t RoutineEpoch(const Component& component) { return component.routineEpoch; }
  // Logs the exception in flight as a fault.
  static void ReportUncaught(const Component* where);

 private:
  static void Create(Component& component);
  static void SpreadActive(SceneObject& object, std::vector<Component*>& changed);
  static void RunStep(Component::StepKind kind, void (Component::*step)());
  static void RunDestroyHooks(Component& component);
  static void RunDestroyHooks(SceneObject& object);
  static void Bury(Component& component);
  static void Bury(SceneObject& object);
  static void RescuePersistent(SceneObject& object);
};

}  // namespace Engine

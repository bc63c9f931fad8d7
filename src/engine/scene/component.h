#pragma once

#include <functional>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// A piece of behaviour on a scene object. Templates hold components too, and those never get a hook:
// so do nothing in a constructor or destructor that reaches beyond the component itself.
class Component : public Object, public InSlabs {
 public:
  Component() = default;
  Component(const Component&) = delete;

  SceneObject* Owner() const { return attachedTo; }
  const TypeInfo& ClassInfo() const { return *classInfo; }

  bool Enabled() const { return enabledFlag; }
  void SetEnabled(bool on);
  // True between OnEnabled and OnDisabled.
  bool ActiveAndEnabled() const { return liveFlag; }
  bool HasStarted() const { return startedFlag; }
  // Lower numbers start and step first; equal ones in the order they were enabled. It is
  // "startOrder" in a template, and counts only if set before Start.
  int startOrder = 0;

  // Runs the routine up to its first wait. It ends when the object is deactivated or the component
  // destroyed, but not when the component is disabled. On an inactive object nothing runs.
  RoutineHandle StartRoutine(Routine routine);
  // Calls `action` after that much game time (0: next frame), on the terms of a routine.
  RoutineHandle After(double seconds, std::function<void()> action);
  void StopAllRoutines() { ++routineEpoch; }

  template <class T>
  T* GetComponent() const {
    return attachedTo->GetComponent<T>();
  }
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return attachedTo->GetComponentInChildren<T>(inactive);
  }
  template <class T>
  T* GetComponentInParents(Inactive inactive = Inactive::Include) const {
    return attachedTo->GetComponentInParents<T>(inactive);
  }

 protected:
  // Inside Instantiate or AddComponent, active or not, with fields and links set. All components of
  // a new tree are created, parents first, before any is enabled.
  virtual void OnCreated() {}
  // Whenever it becomes both enabled and active; always paired with OnDisabled.
  virtual void OnEnabled() {}
  // Once, later than the call that first enabled it, and before its first step.
  virtual void Start() {}
  virtual void OnDisabled() {}
  // While every handle, and every child of the object, is still alive.
  virtual void OnDestroyed() {}
  // The window lost or regained the player's attention.
  virtual void OnPaused(bool paused) {}
  // The program is about to end; nothing has been destroyed yet.
  virtual void OnQuit() {}

  // The object, or one of its ancestors, has another parent.
  virtual void OnParentChanged() {}
  // A child of the object came, went or changed places.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend struct Lifecycle;
  enum StepKind : uint8_t { kPhysicsStep, kFrameStep, kLateStep, kStepKinds };

  // The steps. These defaults take the component off the step's list, so an unused step costs
  // nothing; they are private because an override must not call them.
  virtual void OnPhysicsStep() { wantedSteps &= ~(1 << kPhysicsStep); }
  virtual void OnFrame() { wantedSteps &= ~(1 << kFrameStep); }
  virtual void OnLateFrame() { wantedSteps &= ~(1 << kLateStep); }

  SceneObject* attachedTo = nullptr;
  const TypeInfo* classInfo = nullptr;
  uint32_t routineEpoch = 0;  // routines of an earlier epoch have been stopped
  uint8_t wantedSteps = (1 << kStepKinds) - 1;
  bool enabledFlag = true;
  bool createdFlag = false;
  bool liveFlag = false;
  bool startedFlag = false;
  bool dyingFlag = false;
};

}  // namespace Engine

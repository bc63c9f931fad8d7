#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace Engine {

// Copies a template or a live object, keeping its local pose; links within it point into the copy.
// The copy's name ends in "(Clone)". Its creation and enable hooks have run on return. Null gives null.
SceneObject* Instantiate(const SceneObject* source, SceneObject* parent = nullptr);
// The same, at a pose in the world.
SceneObject* Instantiate(const SceneObject* source, Vec3 position, const Quat& rotation,
                         SceneObject* parent = nullptr);
// The same, giving the copy's component of class T.
template <class T>
T* Instantiate(const SceneObject* source, SceneObject* parent = nullptr) {
  SceneObject* copy = Instantiate(source, parent);
  return copy ? copy->GetComponent<T>() : nullptr;
}

// At the end of the frame in which `delay` seconds of game time have passed. Null is ignored.
void Destroy(SceneObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
// Runs the hooks and empties the handles at once. Code of the object that is still running may finish.
void DestroyNow(SceneObject* object);
void DestroyNow(Component* component);

// Where an engine module does its work in the frame; see docs/architecture.md.
enum class Phase {
  Input,         // first in the frame
  BeforeStart,   // before each batch of Start hooks
  Physics,       // in each physics step, after the OnPhysicsStep hooks
  AfterPhysics,  // once a frame, after its physics steps, if any
  Animation,     // after OnFrame and routines
  Layout,        // after OnLateFrame and destruction
  Render,        // only in frames that are drawn
  Reset,         // after Scene::Reset has destroyed everything
};

// A scene on its way.
struct SceneLoad {
  std::string name;
  float progress = 0;  // 0.9 once read, 1 once in place
  bool done = false;
  bool failed = false;
  bool allowActivation = true;  // while false, it waits at 0.9
};

// The one world of the process.
namespace Scene {

// Runs one frame that lasts `seconds` of unscaled time.
void Step(float seconds, bool draw = false);
// For good: systems outlive Reset. Within a phase they run by rising `order`, then as they were added.
void AddSystem(Phase phase, std::function<void()> system, int order = 0);

// Replaces the scene at the start of the next frame, never within the call. `name` is a file of
// "Scenes/" (in any case) or a whole resource path; its children become the scene's roots. An
// additive load destroys nothing. A missing scene is logged as an error and reported as failed.
Shared<SceneLoad> Load(std::string_view name, bool additive = false);
bool Exists(std::string_view name);
// The file name of the scene loaded last.
const std::string& Name();
// Fires after a scene's creation and enable hooks, before its Start hooks.
Signal<std::string>& Loaded();

void SetPaused(bool paused);  // runs OnPaused
void Quit();                  // runs OnQuit
// Destroys everything, kept or not, forgets loaded resources and puts game time back to 0.
void Reset();

const std::vector<SceneObject*>& Roots();
// The first active object of that name, or whose path ends so; one that begins with '/' is a whole path.
SceneObject* Find(std::string_view path);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
  for (const SceneObject* root : Roots()) {
    if (!root->Active() && inactive == Inactive::Skip) continue;
    if (T* found = root->GetComponentInChildren<T>(inactive)) return found;
  }
  return nullptr;
}
template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<T*> all;
  for (const SceneObject* root : Roots()) {
    if (!root->Active() && inactive == Inactive::Skip) continue;
    for (T* found : root->GetComponentsInChildren<T>(inactive)) all.push_back(found);
  }
  return all;
}

int ObjectCount();
int RoutineCount();

}  // namespace Scene
}  // namespace Engine

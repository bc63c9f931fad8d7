/*
 * Advances the game by one frame and offers the public calls for scenes and objects. Step moves
 * the clock, finishes pending loads, then runs input, physics, frame logic, routines, animation,
 * layout and drawing in a fixed order, with starts in between so that new components join before
 * later stages. Other modules hook in through AddSystem, sorted by phase and order. Load only
 * queues a request, and the change of scene happens at the beginning of a later step. Destroyed
 * objects are freed at the end of the frame.
 */
#include "engine/scene/scene.h"

#include <strings.h>

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/content/resources.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace Engine {
namespace {

struct System {
  std::function<void()> run;
  int order;
};

struct PendingLoad {
  Shared<SceneLoad> status;
  std::string path;
  bool additive;
};

std::vector<PendingLoad> pendingLoads;
std::string sceneName;

std::vector<System>& SystemsOf(Phase phase) {
  // Reset must stay the last phase, as it sizes the array. Being local, the array exists by the
  // first AddSystem, even one made during static initialization.
  static std::array<std::vector<System>, static_cast<size_t>(Phase::Reset) + 1> systems;
  return systems[static_cast<size_t>(phase)];
}

void RunSystems(Phase phase) {
  const std::vector<System>& systems = SystemsOf(phase);
  for (size_t i = 0; i < systems.size(); ++i) {
    try {
      std::function(systems[i].run)();  // a copy: it may add a system
    } catch (...) {
      Lifecycle::ReportUncaught(nullptr);
    }
  }
}

void RunStarts() {
  // A Start hook may bring further components to life, so this repeats until the queue is empty.
  while (Lifecycle::HasPendingStarts()) {
    RunSystems(Phase::BeforeStart);
    Lifecycle::RunStarts();
  }
}

// A name with a slash is a full path and must exist as given. A bare name is matched regardless of
// case: "level1" finds "Scenes/Level1". Empty means not found.
std::string PathOfScene(std::string_view name) {
  if (name.find('/') != name.npos) return Resources::TemplateExists(name) ? std::string(name) : "";
  const std::string wanted = "Scenes/" + std::string(name);
  for (const std::string& path : Resources::List("Scenes")) {
    if (strcasecmp(path.c_str(), wanted.c_str()) == 0) return path;
  }
  return "";
}

// Returns false while the load has to wait.
bool Advance(const PendingLoad& load) {
  SceneLoad& status = *load.status;
  const SceneObject* source = load.path.empty() ? nullptr : Resources::LoadTemplate(load.path);
  if (!source) {
    Log::Error("There is no scene \"{}\"", status.name);
    status.failed = status.done = true;
    return true;
  }
  status.progress = 0.9f;
  // Progress rests at 0.9 until the caller allows activation; the load is tried again each frame.
  if (!status.allowActivation) return false;

  if (!load.additive) {
    // Before the clone, or the new roots would be destroyed with the old scene.
    Lifecycle::DestroyScene();
    // "Scenes/Level1" gives "Level1".
    sceneName = load.path.substr(load.path.rfind('/') + 1);
  }
  // The template's root is only a wrapper; its children become the scene's roots.
  Lifecycle::Awaken(Lifecycle::Clone(*source, nullptr, true));
  status.progress = 1;
  status.done = true;
  Scene::Loaded()(load.additive ? status.name : sceneName);
  return true;
}

void AdvanceLoads() {
  // Loads requested while these advance go into the fresh list and wait for the next frame. One
  // that throws is not queued again.
  for (PendingLoad& load : std::exchange(pendingLoads, {})) {
    try {
      if (!Advance(load)) pendingLoads.push_back(std::move(load));
    } catch (...) {
      Lifecycle::ReportUncaught(nullptr);
    }
  }
}

void AdvanceTime(float seconds) {
  Detail::TimeState& time = Detail::time;
  ++time.frame;
  // Capped so that one long stall cannot bring on a flood of physics steps; negative time counts
  // as 0.
  time.unscaledDelta = std::clamp(seconds, 0.f, Time::kLongestFrame);
  time.delta = time.unscaledDelta * time.scale;
  time.unscaledNow += time.unscaledDelta;
  time.now += time.delta;
  time.physicsLag += time.delta;
}

void RunPhysicsSteps() {
  Detail::TimeState& time = Detail::time;
  const float frameDelta = time.delta;
  // With a physics step of 0.02, a lag of 0.05 runs two steps and carries 0.01 over. The small
  // margin makes up for rounding, so the lag may end slightly below zero.
  while (time.physicsLag + 1e-6 >= time.physicsDelta) {
    time.physicsLag -= time.physicsDelta;
    // Hooks, systems and routines within the step read the physics step as the frame's delta. The
    // real value returns before starts run.
    time.delta = time.physicsDelta;
    Lifecycle::RunPhysicsStep();
    RunSystems(Phase::Physics);
    Scheduler::Resume(Scheduler::Pass::PhysicsStep);
    time.delta = frameDelta;
    RunStarts();
  }
  RunSystems(Phase::AfterPhysics);
}

// Visits the active objects depth first, until `visit` returns true.
template <class Visit>
SceneObject* FirstActive(const std::vector<SceneObject*>& objects, const Visit& visit) {
  for (SceneObject* object : objects) {
    // An inactive object hides its whole subtree.
    if (!object->Active()) continue;
    if (SceneObject* found = visit(*object) ? object : FirstActive(object->Children(), visit)) return found;
  }
  return nullptr;
}

// Compares from the last segment upwards: "Arm/Hand" fits a Hand directly under any Arm, at any
// depth. With a leading slash, as in "/Arm/Hand", Arm must also be a root.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (object.name != path.substr(slash + 1)) return false;
  if (slash == path.npos) return true;
  return slash == 0 ? !object.Parent()
                    : object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, slash));
}

SceneObject* CloneAsleep(const SceneObject& source, SceneObject* parent) {
  SceneObject* copy = Lifecycle::Clone(source, parent, false).front();
  copy->name += "(Clone)";
  return copy;
}

}  // namespace

SceneObject* Instantiate(const SceneObject* source, SceneObject* parent) {
  if (!source) return nullptr;
  SceneObject* copy = CloneAsleep(*source, parent);
  Lifecycle::Awaken({copy});
  return copy;
}

SceneObject* Instantiate(const SceneObject* source, Vec3 position, const Quat& rotation,
                         SceneObject* parent) {
  if (!source) return nullptr;
  SceneObject* copy = CloneAsleep(*source, parent);
  // Placed before Awaken, so that OnCreated and OnEnabled already see the final pose.
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  Lifecycle::Awaken({copy});
  return copy;
}

void Destroy(SceneObject* object, float delay) {
  if (object) Lifecycle::Doom(*object, delay);
}

void Destroy(Component* component, float delay) {
  if (component) Lifecycle::Doom(*component, delay);
}

void DestroyNow(SceneObject* object) {
  if (object) Lifecycle::DestroyNow({object});
}

void DestroyNow(Component* component) {
  if (component) Lifecycle::DestroyNow(*component);
}

void Scene::Step(float seconds, bool draw) {
  // Asked for by a frame that showed nothing; one handed over to the display starts it once it is shown,
  // since the walk holds the heap's locks against this frame's logic.
  if (!Display::HandedOver()) Device::StartAskedWalk();
  AdvanceTime(seconds);
  AdvanceLoads();
  RunStarts();
  RunSystems(Phase::Input);
  RunStarts();
  RunPhysicsSteps();
  Lifecycle::RunFrameStep();
  RunStarts();
  Scheduler::Resume(Scheduler::Pass::Frame);
  RunStarts();
  RunSystems(Phase::Animation);
  Lifecycle::RunLateStep();
  RunStarts();
  // Before layout and drawing, so that objects doomed in this frame are not shown. The second call
  // below catches those doomed since, such as by end-of-frame routines.
  Lifecycle::DestroyDoomed();
  RunSystems(Phase::Layout);
  if (draw) RunSystems(Phase::Render);
  Scheduler::Resume(Scheduler::Pass::EndOfFrame);
  Lifecycle::DestroyDoomed();
  Lifecycle::FreeDestroyed();
  constexpr int kFramesBetweenHeapChecks = 30;  // so the heap is walked every five seconds at least
  if (Detail::time.frame % kFramesBetweenHeapChecks == 0) Device::ReturnFreePages();
}

void Scene::AddSystem(Phase phase, std::function<void()> system, int order) {
  std::vector<System>& systems = SystemsOf(phase);
  // Systems of equal order run in the order they were added.
  systems.insert(std::ranges::upper_bound(systems, order, {}, &System::order), {std::move(system), order});
}

Shared<SceneLoad> Scene::Load(std::string_view name, bool additive) {
  auto status = std::make_shared<SceneLoad>();
  status->name = name;
  // An unknown name is queued with an empty path, and the failure shows in the status when the
  // load advances.
  pendingLoads.push_back({status, PathOfScene(name), additive});
  return status;
}

bool Scene::Exists(std::string_view name) { return !PathOfScene(name).empty(); }

const std::string& Scene::Name() { return sceneName; }

Signal<std::string>& Scene::Loaded() {
  static Signal<std::string> signal;
  return signal;
}

void Scene::SetPaused(bool paused) { Lifecycle::Pause(paused); }

void Scene::Quit() { Lifecycle::Quit(); }

// Repeats until no root is left, since destroy hooks may create new objects. Persistent objects go
// as well. Systems hear of the reset last, once the scene, resources and clock are back at their
// beginnings.
void Scene::Reset() {
  while (!Roots().empty()) Lifecycle::DestroyNow(std::vector(Roots()));
  Lifecycle::DestroyNow(std::vector(Lifecycle::Roots(true)));
  Lifecycle::DestroyDoomed();
  Lifecycle::FreeDestroyed();
  Resources::Forget();
  pendingLoads.clear();
  sceneName.clear();
  Clock::Rebase();
  Detail::time = {};
  RunSystems(Phase::Reset);
}

const std::vector<SceneObject*>& Scene::Roots() { return Lifecycle::Roots(false); }

SceneObject* Scene::Find(std::string_view path) {
  return FirstActive(Roots(), [&](const SceneObject& object) { return PathEndsWith(object, path); });
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) {
  std::vector<SceneObject*> all;
  FirstActive(Roots(), [&](SceneObject& object) {
    if (object.tag == tag) all.push_back(&object);
    // Never satisfied, so the walk covers every active object.
    return false;
  });
  return all;
}

int Scene::ObjectCount() { return Lifecycle::ObjectCount(); }

int Scene::RoutineCount() { return Scheduler::Count(); }

}  // namespace Engine

/*
 * Keeps scene objects and components in an owning table and drives them from creation to release.
 * Trees are built silently by NewObject, Attach and Clone; Awaken then spreads the active state
 * and runs hooks, and Wake brings a component's live flag up to date. Components that become live
 * queue for RunStarts, which enters them in the lists that RunStep walks. Destruction runs hooks,
 * then Bury expires handles and parks the memory until FreeDestroyed, so hooks still on the stack
 * keep valid pointers.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/scene/scheduler.h"

namespace Engine {
namespace {

struct Condemned {
  Handle<Object> object;
  double due;
};

struct Stepper {
  Handle<Component> component;
  int order;
};

std::vector<std::unique_ptr<Object>> owned;  // by identity index
std::vector<std::unique_ptr<Object>> destroyed;
std::vector<SceneObject*> sceneRoots;
std::vector<SceneObject*> templateRoots;
// Handles, so that a component destroyed before its start reads as null instead of dangling.
std::vector<Handle<Component>> pendingStarts;
std::vector<Condemned> condemned;
// Indexed by Component::StepKind, each list sorted by ascending start order.
std::array<std::vector<Stepper>, 3> steppers;
// Counts objects that are not dormant, from NewObject until Bury.
int liveObjects = 0;

template <class T>
T* Own(std::unique_ptr<T> object) {
  T* pointer = object.get();
  const uint32_t index = pointer->Identity().index;
  // Index 5 in a table of 3 grows it to 6; the slots between stay null.
  if (index >= owned.size()) owned.resize(index + 1);
  owned[index] = std::move(object);
  return pointer;
}

void Disown(Object& object) { destroyed.push_back(std::move(owned[object.Identity().index])); }

// One component's error must not take the frame, or the player's unsaved progress, with it.
template <class Hook, class... Args>
void Run(Component& component, Hook hook, Args... args) {
  try {
    (component.*hook)(args...);
  } catch (...) {
    Lifecycle::ReportUncaught(&component);
  }
}

void GatherComponents(const SceneObject& object, std::vector<Component*>& all) {
  all.insert(all.end(), object.Components().begin(), object.Components().end());
  for (const SceneObject* child : object.Children()) GatherComponents(*child, all);
}

// A flat snapshot, parents before children, so that hooks may change the tree while a caller walks
// it. Its pointers hold until FreeDestroyed.
std::vector<Component*> ComponentsUnder(const std::vector<SceneObject*>& roots) {
  std::vector<Component*> all;
  for (const SceneObject* root : roots) GatherComponents(*root, all);
  return all;
}

using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

// Copies the tree without its fields and records each pair of original and copy. Clone fills the
// fields once the whole map exists.
SceneObject* CloneShape(const SceneObject& source, SceneObject* parent, Cloner& cloner,
                        ComponentPairs& pairs) {
  SceneObject* copy = Lifecycle::NewObject(source.name, parent, false);
  cloner.Map(&source, copy);
  copy->tag = source.tag;
  copy->SetLayer(source.Layer());
  copy->SetLocalPosition(source.LocalPosition());
  copy->SetLocalRotation(source.LocalRotation());
  copy->SetLocalScale(source.LocalScale());
  for (const Component* component : source.Components()) {
    const TypeInfo& type = component->ClassInfo();
    std::unique_ptr<Component> made(static_cast<Component*>(type.makeUnique().release()));
    Component* twin = Lifecycle::Attach(*copy, std::move(made), type);
    twin->SetEnabled(component->Enabled());
    twin->startOrder = component->startOrder;
    cloner.Map(component, twin);
    pairs.emplace_back(component, twin);
  }
  for (const SceneObject* child : source.Children()) {
    // A doomed child is left out with its whole subtree.
    if (!child->Doomed()) CloneShape(*child, copy, cloner, pairs);
  }
  // Sets only the object's own switch; the effective state waits for Awaken.
  Lifecycle::SetActiveQuietly(*copy, source.ActiveSelf());
  return copy;
}

}  // namespace

// `dormant` counts only without a parent. A parent that has expired makes the object a root, but
// still passes on its dormancy.
SceneObject* Lifecycle::NewObject(std::string name, SceneObject* parent, bool dormant) {
  SceneObject* object = Own(std::make_unique<SceneObject>());
  object->name = std::move(name);
  object->parent = parent && parent->Identity().Alive() ? parent : nullptr;
  object->dormant = parent ? parent->dormant : dormant;
  object->Siblings().push_back(object);
  if (!object->dormant) ++liveObjects;
  return object;
}

Component* Lifecycle::Attach(SceneObject& object, std::unique_ptr<Component> component,
                             const TypeInfo& type) {
  component->attachedTo = &object;
  component->classInfo = &type;
  Component* attached = Own(std::move(component));
  if (object.Identity().Alive()) {
    object.components.push_back(attached);
  } else {
    // The object is gone, so the component is never listed and gets no hooks. The returned pointer
    // stays readable until FreeDestroyed.
    attached->dyingFlag = true;
    Bury(*attached);
  }
  return attached;
}

std::vector<SceneObject*> Lifecycle::Clone(const SceneObject& source, SceneObject* parent, bool unwrap) {
  Cloner cloner;
  ComponentPairs pairs;
  std::vector<SceneObject*> copies;
  if (unwrap) {
    for (const SceneObject* child : source.children)
      copies.push_back(CloneShape(*child, parent, cloner, pairs));
  } else {
    // Made as a root and moved afterwards: `parent` may lie within the source.
    SceneObject* copy = copies.emplace_back(CloneShape(source, nullptr, cloner, pairs));
    if (parent && parent->Identity().Alive()) {
      // NewObject appended the copy as the last root, and its descendants went into its own tree,
      // so the last entry is the copy.
      sceneRoots.pop_back();
      copy->parent = parent;
      parent->children.push_back(copy);
    }
  }
  for (const auto& [from, to] : pairs) {
    // Runs after all shapes exist, so a link to a later sibling already has its counterpart. The
    // cast to void* gives the start of the most derived object, which may differ from the
    // Component address.
    from->ClassInfo().Copy(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), cloner);
  }
  return copies;
}

// Each sweep finishes before the next, so OnEnabled finds the whole tree created. Create ignores
// the active state: components of inactive objects get OnCreated too. The list of changed
// components is not needed, since all of them are woken anyway.
void Lifecycle::Awaken(const std::vector<SceneObject*>& roots) {
  std::vector<Component*> ignored;
  for (SceneObject* root : roots) SpreadActive(*root, ignored);
  const std::vector<Component*> all = ComponentsUnder(roots);
  for (Component* component : all) Create(*component);
  for (Component* component : all) Wake(*component);
  for (SceneObject* root : roots) Notify(root->parent, Change::Children);
}

void Lifecycle::Create(Component& component) {
  if (component.createdFlag || component.dyingFlag || component.attachedTo->dormant) return;
  // Set before the hook, so a hook that leads back here does not run it twice.
  component.createdFlag = true;
  Run(component, &Component::OnCreated);
}

void Lifecycle::Wake(Component& component) {
  Create(component);
  // A dying component can never be live; RunDestroyHooks relies on this to get OnDisabled from
  // Wake.
  const bool live = component.enabledFlag && component.attachedTo->active && !component.dyingFlag;
  // Stored before the hook runs, so a hook that toggles the component re-enters with the new
  // state, and repeated calls without a change do nothing.
  if (std::exchange(component.liveFlag, live) == live) return;
  // Enabled, disabled and enabled again before its start, a component is queued twice; RunStarts
  // skips the second entry by its started flag.
  if (live && !component.startedFlag) pendingStarts.emplace_back(&component);
  Run(component, live ? &Component::OnEnabled : &Component::OnDisabled);
}

void Lifecycle::SpreadActive(SceneObject& object, std::vector<Component*>& changed) {
  const bool active = object.activeSelf && !object.dormant && (!object.parent || object.parent->active);
  // Children depend on this object only through `active`, so an unchanged state ends the descent.
  // Switching off a parent leaves the subtree of an already inactive child alone.
  if (std::exchange(object.active, active) == active) return;
  for (Component* component : object.components) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component);
  }
  for (SceneObject* child : object.children) SpreadActive(*child, changed);
}

// Settles the flags of the whole subtree before the first hook, which may then change the tree
// without upsetting the walk.
void Lifecycle::RefreshActive(SceneObject& object) {
  std::vector<Component*> changed;
  SpreadActive(object, changed);
  for (Component* component : changed) Wake(*component);
}

void Lifecycle::Notify(SceneObject* object, Change change) {
  if (!object) return;
  const auto hook = change == Change::Parent     ? &Component::OnParentChanged
                    : change == Change::Children ? &Component::OnChildrenChanged
                                                 : &Component::OnLayerChanged;
  for (size_t i = 0; i < object->components.size(); ++i) {
    Component& component = *object->components[i];
    if (component.createdFlag && !component.dyingFlag) Run(component, hook);
  }
  // Only a change of parent concerns the descendants as well.
  if (change != Change::Parent) return;
  for (size_t i = 0; i < object->children.size(); ++i) Notify(object->children[i], change);
}

bool Lifecycle::HasPendingStarts() { return !pendingStarts.empty(); }

void Lifecycle::RunStarts() {
  // Components that become live during these starts go into the fresh queue and wait for the next
  // call.
  std::vector<Handle<Component>> batch = std::exchange(pendingStarts, {});
  // Nulls must go before the sort, whose projection dereferences each handle.
  std::erase(batch, nullptr);
  std::ranges::stable_sort(batch, {},
                           [](const Handle<Component>& component) { return component->startOrder; });
  for (Component* component : batch) {
    // Checked again at its turn, since an earlier Start may have destroyed or disabled it. A
    // disabled one is queued anew when Wake makes it live.
    if (!component || !component->liveFlag || component->startedFlag) continue;
    component->startedFlag = true;
    for (auto& list : steppers) {
      // Equal orders keep their order of starting: a new 0 among 0, 0, 10 goes third.
      const auto place = std::ranges::upper_bound(list, component->startOrder, {}, &Stepper::order);
      list.insert(place, {component, component->startOrder});
    }
    Run(*component, &Component::Start);
  }
}

// Compacts the list in place while running it: with three entries and the middle one expired, the
// third moves to slot 1 and the list shrinks to 2. A component that is not live keeps its place
// but is not run.
void Lifecycle::RunStep(Component::StepKind kind, void (Component::*step)()) {
  std::vector<Stepper>& list = steppers[kind];
  size_t kept = 0;
  for (const Stepper& stepper : list) {
    Component* component = stepper.component;
    if (!component) continue;
    if (component->liveFlag) Run(*component, step);
    // Tested after the step, so a bit cleared during the step takes effect at once. Kind 1 tests
    // mask 2.
    if (component->wantedSteps & (1 << kind)) list[kept++] = stepper;
  }
  list.resize(kept);
}

void Lifecycle::Pause(bool paused) {
  for (Component* component : ComponentsUnder(sceneRoots)) {
    if (!component->dyingFlag) Run(*component, &Component::OnPaused, paused);
  }
}

void Lifecycle::Quit() {
  for (Component* component : ComponentsUnder(sceneRoots)) {
    if (!component->dyingFlag) Run(*component, &Component::OnQuit);
  }
}

// A delay counts in game time: 2 seconds asked for at 10 falls due at 12. Only an object condemned
// without delay is marked doomed straight away.
void Lifecycle::Doom(Object& object, float delay) {
  if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
    if (sceneObject->dormant) return Log::Fault("the template {} cannot be destroyed", sceneObject->Path());
    if (delay <= 0) sceneObject->doomed = true;
  }
  condemned.push_back({&object, Time::Now() + delay});
}

void Lifecycle::DestroyDoomed() {
  // By index: destroy hooks condemn more.
  for (size_t i = 0; i < condemned.size(); ++i) {
    Object* object = condemned[i].object;
    if (!object || condemned[i].due > Time::Now()) continue;
    if (auto* component = dynamic_cast<Component*>(object)) {
      DestroyNow(*component);
    } else {
      DestroyNow({static_cast<SceneObject*>(object)});
    }
  }
  // Entries not yet due stay; duplicates of a destroyed object leave together, as their handles
  // have expired.
  std::erase_if(condemned, [](const Condemned& entry) { return !entry.object; });
}

void Lifecycle::DestroyNow(const std::vector<SceneObject*>& objects) {
  std::vector<SceneObject*> mine;
  for (SceneObject* object : objects) {
    // Already being destroyed further up the stack, which will finish the work.
    if (!object->dying) mine.push_back(object);
  }
  for (SceneObject* object : mine) RunDestroyHooks(*object);
  for (SceneObject* object : mine) {
    // With a parent and its child both listed, burying the parent has buried the child too.
    if (!object->Identity().Alive()) continue;
    SceneObject* parent = object->parent;
    std::erase(object->Siblings(), object);
    Bury(*object);
    Notify(parent, Change::Children);
  }
}

void Lifecycle::DestroyNow(Component& component) {
  if (component.dyingFlag) return;
  RunDestroyHooks(component);
  std::erase(component.attachedTo->components, &component);
  Bury(component);
}

void Lifecycle::RunDestroyHooks(Component& component) {
  // The flag goes up first, so Wake sees a dying component, runs OnDisabled if it was live, and
  // creates nothing. One that never had OnCreated gets no OnDestroyed either.
  if (std::exchange(component.dyingFlag, true)) return;
  component.StopAllRoutines();
  Wake(component);
  if (component.createdFlag) Run(component, &Component::OnDestroyed);
}

void Lifecycle::RunDestroyHooks(SceneObject& object) {
  object.doomed = object.dying = true;
  for (Component* component : std::vector(object.components)) RunDestroyHooks(*component);
  for (SceneObject* child : std::vector(object.children)) {
    // A child that a hook has moved elsewhere is spared. The copied lists allow such moves during
    // the walk.
    if (child->parent == &object && !child->dying) RunDestroyHooks(*child);
  }
}

void Lifecycle::Bury(Component& component) {
  if (!component.Identity().Alive()) return;
  component.Expire();
  Disown(component);
}

void Lifecycle::Bury(SceneObject& object) {
  // Destroy hooks may have added components and children, whose own hooks are still owed.
  object.doomed = object.dying = true;
  for (Component* component : std::vector(object.components)) RunDestroyHooks(*component);
  // Emptied from the back instead of iterated, because hooks run for a child may add more children
  // here.
  while (!object.children.empty()) {
    SceneObject* child = object.children.back();
    object.children.pop_back();
    Bury(*child);
  }
  // Those hooks may already have buried this object through another call.
  if (!object.Identity().Alive()) return;
  for (Component* component : object.components) Bury(*component);
  object.active = false;
  object.Expire();
  if (!object.dormant) --liveObjects;
  Disown(object);
}

void Lifecycle::RescuePersistent(SceneObject& object) {
  // The topmost persistent object takes its subtree along, so the search stops here.
  if (object.persistent) return object.SetParent(nullptr);
  for (SceneObject* child : std::vector(object.children)) RescuePersistent(*child);
}

void Lifecycle::DestroyScene() {
  for (SceneObject* root : std::vector(sceneRoots)) RescuePersistent(*root);
  // Read after the rescue, which may have added roots.
  std::vector<SceneObject*> leaving = sceneRoots;
  std::erase_if(leaving, [](const SceneObject* root) { return root->persistent; });
  DestroyNow(leaving);
}

void Lifecycle::FreeDestroyed() {
  // Ended routines go first, while the objects their frames may refer to still have memory. The
  // loop below then repeats because destructors may send further objects to the list.
  Scheduler::Sweep();
  while (!destroyed.empty()) std::exchange(destroyed, {}).clear();
}

std::vector<SceneObject*>& Lifecycle::Roots(bool dormant) { return dormant ? templateRoots : sceneRoots; }

int Lifecycle::ObjectCount() { return liveObjects; }

// Call only from within a catch block: the bare `throw` ends the program if no exception is in
// flight.
void Lifecycle::ReportUncaught(const Component* where) {
  const std::string place =
      where ? fmt::format("{} of {}", where->ClassInfo().name, where->Owner()->Path()) : "the engine";
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Fault("uncaught error in {}: {}", place, error.what());
  } catch (...) {
    Log::Fault("uncaught error in {}", place);
  }
}

}  // namespace Engine

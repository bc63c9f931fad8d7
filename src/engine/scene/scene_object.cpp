/*
 * Keeps the tree of scene objects and their poses. The local pose is what is stored; the world
 * matrix is derived from it when it is read. A move marks the object and its descendants as stale,
 * and a later reading works the matrix out again, ancestors first. Changes to the tree edit the
 * child lists, then report to Lifecycle, which also creates objects, attaches components and holds
 * the lists of objects without a parent.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

namespace Engine {
namespace {

// An axis scaled to nothing maps everything to 0 rather than to infinity.
Vec3 Divide(Vec3 value, Vec3 scale) {
  for (int i = 0; i < 3; ++i) value[i] = scale[i] != 0 ? value[i] / scale[i] : 0;
  return value;
}

}  // namespace

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject* object = Lifecycle::NewObject(std::move(name), parent, false);
  Lifecycle::Awaken({object});
  return object;
}

void SceneObject::SetLayer(int newLayer) {
  if (newLayer < 0 || newLayer >= Layers::kCount || newLayer == layer) return;
  layer = static_cast<uint8_t>(newLayer);
  Lifecycle::Notify(this, Lifecycle::Change::Layer);
}

void SceneObject::SetActive(bool on) {
  // The flag is written before the comparison, so RefreshActive already sees the new value and
  // runs only on a real change.
  if (std::exchange(activeSelf, on) != on) Lifecycle::RefreshActive(*this);
}

SceneObject* SceneObject::Root() { return parent ? parent->Root() : this; }

SceneObject* SceneObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (newParent == parent || dying) return;
  // A cycle would send Root, Path and the other walks up the tree round without end. IsUnder also
  // refuses the object as its own parent.
  if (dormant || (newParent && (newParent->IsUnder(this) || newParent->dormant))) {
    Log::Fault("{} cannot move under {}", Path(), newParent ? newParent->Path() : "the scene");
    return;
  }
  if (newParent && !newParent->Identity().Alive()) newParent = nullptr;

  // Read before the parent changes; afterwards these would be worked out through the new one.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  SceneObject* oldParent = parent;
  // Siblings() follows `parent`, so this erases from the old list and the push below adds to the
  // new one. With `parent` assigned first, the object would end up in both.
  std::erase(Siblings(), this);
  parent = newParent;
  Siblings().push_back(this);
  // Needed even if the local pose stays the same, since the world matrix now depends on another
  // parent. A fresh object under a parent whose hasFreshChild is false would also miss that
  // parent's later moves.
  Moved();
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. If the parent is
    // flattened on some axis, the local scale stays as it was.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
  }

  Lifecycle::RefreshActive(*this);
  Lifecycle::Notify(this, Lifecycle::Change::Parent);
  Lifecycle::Notify(oldParent, Lifecycle::Change::Children);
  Lifecycle::Notify(newParent, Lifecycle::Change::Children);
}

bool SceneObject::IsUnder(const SceneObject* ancestor) const {
  return this == ancestor || (parent && parent->IsUnder(ancestor));
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  if (std::erase(siblings, this) == 0) return;
  // The index counts among the siblings left after the removal: of four, three remain, so
  // INT32_MAX is clamped to 3 and appends.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  Lifecycle::Notify(parent, Lifecycle::Change::Children);
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (SceneObject* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    // A child of the right name may lack the rest of the path, so the loop goes on to later
    // children of the same name.
    if (SceneObject* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::FindDeep(std::string_view wanted) const {
  for (SceneObject* child : children) {
    if (SceneObject* found = child->name == wanted ? child : child->FindDeep(wanted)) return found;
  }
  return nullptr;
}

std::string SceneObject::Path() const { return parent ? parent->Path() + '/' + name : name; }

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition, position) != position) Moved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
  if (std::exchange(localRotation, rotation) != rotation) Moved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale, scale) != scale) Moved();
}

// Multiplied up the chain rather than taken from the world matrix, whose axes carry scale as well.
Quat SceneObject::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->ToLocalPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(glm::normalize(turn * Rotation()));
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Vec3 SceneObject::ToLocalPoint(Vec3 point) const {
  // Undoes the outermost transform first. Under an unturned root at x = 10 with scale 2, world x =
  // 14 becomes (14 - 10) / 2 = 2. The conjugate is the inverse only while rotations have unit
  // length.
  if (parent) point = parent->ToLocalPoint(point);
  return Divide(glm::conjugate(localRotation) * (point - localPosition), localScale);
}

void* SceneObject::Search(Caster cast, Reach reach, Inactive inactive, std::vector<void*>* all) const {
  for (Component* component : components) {
    void* match = cast(component);
    if (match && !all) return match;
    if (match) all->push_back(match);
  }
  if (reach == Reach::Children) {
    for (const SceneObject* child : children) {
      // With `all` given, the recursive call returns null, so the walk covers every branch.
      // Testing activeSelf is enough on the way down, and it lets children be found below an
      // inactive starting object.
      if (inactive == Inactive::Skip && !child->activeSelf) continue;
      if (void* match = child->Search(cast, reach, inactive, all)) return match;
    }
  } else if (reach == Reach::Parents) {
    const SceneObject* above = parent;
    while (above && inactive == Inactive::Skip && !above->active) above = above->parent;
    if (above) return above->Search(cast, reach, inactive, all);
  }
  return nullptr;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
  return Lifecycle::Attach(*this, std::move(component), type);
}

void SceneObject::Wake(Component* component) { Lifecycle::Wake(*component); }

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return parent ? parent->children : Lifecycle::Roots(dormant);
}

void SceneObject::Moved() {
  // An object that was stale already has stale descendants, and one without a fresh child has
  // nothing below to mark. Several moves between two readings therefore walk the subtree once.
  if (std::exchange(stale, true) || !std::exchange(hasFreshChild, false)) return;
  for (SceneObject* child : children) child->Moved();
}

void SceneObject::Refresh() const {
  world = Compose(localPosition, localRotation, localScale);
  if (parent) {
    world = parent->WorldMatrix() * world;
    // Without this mark the parent's next move would stop at the parent and leave this matrix out
    // of date.
    parent->hasFreshChild = true;
  }
  ++worldRevision;
  stale = false;
}

}  // namespace Engine

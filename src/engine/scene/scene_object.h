#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/slabs.h"
#include "engine/content/types.h"
#include "engine/scene/layers.h"

namespace Engine {

class Component;

// Whether a search also looks at deactivated objects.
enum class Inactive { Skip, Include };
// Which pose an object keeps when it gets another parent.
enum class Keep { World, Local };

// A named place in the scene's tree, with the components that give it behaviour. The scene owns
// it: use a plain pointer within a call, and a Handle for anything kept longer.
class SceneObject final : public Object, public InSlabs {
 public:
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

  SceneObject();  // for the scene; use Create or Instantiate
  SceneObject(const SceneObject&) = delete;
  ~SceneObject() override;

  // Its `name` and `tag` are declared last, apart from what each step reads.

  int Layer() const { return layer; }
  // Ignores a layer that does not exist.
  void SetLayer(int layer);
  void SetLayer(std::string_view layerName) { SetLayer(Layers::Index(layerName)); }

  bool ActiveSelf() const { return activeSelf; }
  // It and all its ancestors are active.
  bool Active() const { return active; }
  void SetActive(bool on);
  // Destroy has been asked for it, or is under way.
  bool Doomed() const { return doomed; }
  // Survives scene loads. If its parent does not, it becomes a root.
  void KeepAcrossScenes() { persistent = true; }

  // The tree.
  SceneObject* Parent() const { return parent; }
  SceneObject* Root();
  // Copy the list before a loop that re-parents or creates children.
  const std::vector<SceneObject*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  // Null when out of range.
  SceneObject* Child(int index) const;
  void SetParent(SceneObject* newParent, Keep keep = Keep::World);
  // Also true for the object itself.
  bool IsUnder(const SceneObject* ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  // The child at a path such as "Panel/Close", active or not.
  SceneObject* Find(std::string_view path) const;
  // The first descendant of that name, depth first, active or not.
  SceneObject* FindDeep(std::string_view wanted) const;
  // From the root: "UI/WindowShop/Close".
  std::string Path() const;

  // The pose within the parent.
  Vec3 LocalPosition() const { return localPosition; }
  const Quat& LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  Vec3 LocalEuler() const { return EulerAngles(localRotation); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

  // The pose in the world.
  const Mat4& WorldMatrix() const {
    if (stale) Refresh();
    return world;
  }
  // Changes whenever the world matrix is worked out afresh, so that what is worked out from it can be kept
  // until then.
  uint32_t WorldRevision() const {
    if (stale) Refresh();
    return worldRevision;
  }
  Vec3 Position() const { return parent ? Vec3(WorldMatrix()[3]) : localPosition; }
  Quat Rotation() const;
  // The product of the local scales; exact unless a turned child has an unevenly scaled parent.
  Vec3 WorldScale() const;
  Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);
  void SetWorldEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }

  // About its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Euler(degrees))); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 point, Vec3 up = kUp);
  Vec3 ToWorldPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 ToLocalPoint(Vec3 point) const;
  // Directions ignore scale.
  Vec3 ToWorldDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 ToLocalDirection(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }

  // Components. T is a class or an interface. Searches start at this object, whatever its own state.
  const std::vector<Component*>& Components() const { return components; }

  // The creation and enable hooks run before it returns; `setUp(T&)` runs before them.
  template <class T, class SetUp>
  T* AddComponent(SetUp&& setUp) {
    auto* component = static_cast<T*>(Attach(std::make_unique<T>(), TypeOf<T>()));
    setUp(*component);
    Wake(component);
    return component;
  }
  template <class T>
  T* AddComponent() {
    return AddComponent<T>([](T&) {});
  }
  template <class T>
  T* GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(First(&CastTo<T>, Reach::Self, Inactive::Include));
  }
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(First(&CastTo<T>, Reach::Children, inactive));
  }
  template <class T>
  T* GetComponentInParents(Inactive inactive = Inactive::Include) const {
    return static_cast<T*>(First(&CastTo<T>, Reach::Parents, inactive));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return All<T>(Reach::Self, Inactive::Include);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return All<T>(Reach::Children, inactive);
  }

 private:
  friend struct Lifecycle;
  enum class Reach { Self, Children, Parents };

  template <class T>
  std::vector<T*> All(Reach reach, Inactive inactive) const {
    std::vector<void*> matches;
    Search(&CastTo<T>, reach, inactive, &matches);
    std::vector<T*> typed;
    for (void* match : matches) typed.push_back(static_cast<T*>(match));
    return typed;
  }
  void* First(Caster cast, Reach reach, Inactive inactive) const {
    return Search(cast, reach, inactive, nullptr);
  }
  // Gathers every match into `all`; without it, returns the first.
  void* Search(Caster cast, Reach reach, Inactive inactive, std::vector<void*>* all) const;

  Component* Attach(std::unique_ptr<Component> component, const TypeInfo& type);
  static void Wake(Component* component);
  std::vector<SceneObject*>& Siblings() const;
  void Moved();
  void Refresh() const;

  // Laid out in four cache lines, which they are when the object starts one, as in its slab: first the
  // parent and the local pose, which every move and every reading of a root's pose takes; then what a move
  // marks, with the children that it marks too, and the rest of its state; then the world matrix; and last
  // the names, which no step reads.
  SceneObject* parent = nullptr;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable bool stale = true;           // implies that all descendants are
  mutable bool hasFreshChild = false;  // while false, all children are stale
  uint8_t layer = 0;
  bool activeSelf = true;
  bool active = false;
  bool dormant = false;
  bool persistent = false;
  bool doomed = false;
  bool dying = false;  // its destroy hooks have begun
  mutable uint32_t worldRevision = 0;
  std::vector<SceneObject*> children;
  std::vector<Component*> components;
  mutable Mat4 world;

 public:
  std::string name;
  std::string tag;
};

}  // namespace Engine

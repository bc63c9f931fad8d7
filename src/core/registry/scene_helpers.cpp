/*
 * Places, searches and measures scene objects without keeping any state. The searches and SetLayer
 * walk the hierarchy by calling themselves on each child.
 */
#include "core/registry/scene_helpers.h"

#include <cmath>

#include "core/interfaces/ui.h"

namespace Qavo {

void SetParent(SceneObject* object, SceneObject* parent, Vec3 localPosition, Vec3 localEuler) {
  object->SetParent(parent, Keep::Local);
  object->SetLocalScale(1);
  object->SetLocalPosition(localPosition);
  object->SetLocalEuler(localEuler);
}

void SetParentEmpty(SceneObject* object, SceneObject* parent) { SetParent(object, parent, Vec3(0), Vec3(0)); }

void SetLayer(SceneObject* object, int layer) {
  if (!object) return;
  object->SetLayer(layer);
  for (SceneObject* child : object->Children()) SetLayer(child, layer);
}

// Each child's whole subtree is searched before the next child's. If A holds a match three levels
// down and B holds one directly, the match under A is returned.
SceneObject* FindRecursively(const SceneObject* object, std::string_view name) {
  if (!object) return nullptr;
  if (SceneObject* direct = object->Find(name)) return direct;
  for (const SceneObject* child : object->Children())
    if (SceneObject* found = FindRecursively(child, name)) return found;
  return nullptr;
}

// A direct match ends the search of that branch, so deeper objects of the same name are left out.
// Two children that each hold a "Gun" give two results.
std::vector<SceneObject*> FindRecursivelyArray(const SceneObject* object, std::string_view name) {
  if (!object) return {};
  if (SceneObject* direct = object->Find(name)) return {direct};
  std::vector<SceneObject*> all;
  for (const SceneObject* child : object->Children())
    for (SceneObject* found : FindRecursivelyArray(child, name)) all.push_back(found);
  return all;
}

// With `n` of unit length and perpendicular to both vectors, their own lengths cancel out. From x
// to y about z gives 90, and from y to x gives -90.
float AngleSigned(Vec3 v1, Vec3 v2, Vec3 n) {
  return glm::degrees(std::atan2(glm::dot(n, glm::cross(v1, v2)), glm::dot(v1, v2)));
}

// Three items of size 10 with spacing 2 stand at -12, 0 and 12. Halving as a float keeps even
// counts centred: four stand at -18, -6, 6 and 18.
float GetCenteredItemPos(int itemsCount, int itemIndex, float itemSize, float spacing) {
  return (itemSize + spacing) * (static_cast<float>(itemIndex) - static_cast<float>(itemsCount - 1) / 2);
}

Vec3 ToUI(Vec3 world) {
  const IUI* hub = Instance<IUI>();
  return hub ? world / hub->K() : world;
}

}  // namespace Qavo

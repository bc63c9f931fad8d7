#pragma once

#include <string_view>
#include <vector>

#include "core/messages/bus.h"
#include "engine/scene/component.h"

namespace Qavo {

template <class T>
T* GetOrAdd(SceneObject* object) {
  return object->GetOrAddComponent<T>();
}

// Subscribes the first T on or below the component's object, if there is one.
template <class T>
void AddSubscriberFromChildren(const Component* component, ISender* sender) {
  if (T* subscriber = component->GetComponentInChildren<T>()) sender->AddSubscriber(subscriber);
}

// Also resets the local scale. Angles are in degrees.
void SetParent(SceneObject* object, SceneObject* parent, Vec3 localPosition, Vec3 localEuler);
void SetParentEmpty(SceneObject* object, SceneObject* parent);
// Of the object and all its descendants. Null is ignored.
void SetLayer(SceneObject* object, int layer);

// A direct child of that name (or path), else the first that a child's own search finds.
SceneObject* FindRecursively(const SceneObject* object, std::string_view name);
// The direct child of that name, else what every child's own search finds.
std::vector<SceneObject*> FindRecursivelyArray(const SceneObject* object, std::string_view name);

// Degrees from `v1` to `v2` about the axis `n`.
float AngleSigned(Vec3 v1, Vec3 v2, Vec3 n);
// Where an item stands in a row that is centred on zero.
float GetCenteredItemPos(int itemsCount, int itemIndex, float itemSize, float spacing);
inline Color SetAlpha(Color color, float a) { return {color.r, color.g, color.b, a}; }
// From screen pixels to UI units; unchanged without a UI hub.
Vec3 ToUI(Vec3 world);

}  // namespace Qavo

/*
 * Hands out copies of templates and takes them back, so that a later Spawn of the same source
 * reuses a spare instead of cloning; entries stay listed while their objects are out, which is how
 * Return knows its own.
 */
#include "engine/scene/object_pool.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace Engine {

SceneObject* ObjectPool::Spawn(const SceneObject* source, Vec3 position, const Quat& rotation,
                               SceneObject* parent) {
  if (!source) return nullptr;
  // Pooled objects can be destroyed from outside; dropping them first keeps the search from
  // offering a dead spare.
  std::erase_if(entries, [](const Entry& entry) { return !entry.object || entry.object->Doomed(); });
  const auto spare = std::ranges::find_if(
      entries, [&](const Entry& entry) { return entry.spare && entry.source == source; });
  SceneObject* object = nullptr;
  if (spare == entries.end()) {
    object = Add(source, Instantiate(source, position, rotation, parent)).object;
  } else {
    spare->spare = false;
    object = spare->object;
    object->SetParent(parent, Keep::Local);
    object->SetPosition(position);
    object->SetRotation(rotation);
    object->SetLocalScale(source->LocalScale());
  }
  if (object) object->SetActive(true);
  return object;
}

void ObjectPool::Return(SceneObject* object) {
  if (!object) return;
  const auto entry =
      std::ranges::find_if(entries, [&](const Entry& known) { return known.object == object; });
  if (entry == entries.end()) return Destroy(object);
  entry->spare = true;
  object->SetActive(false);
  object->SetParent(Owner(), Keep::Local);
}

// The reference holds only until `entries` grows again, so Spawn takes the object out at once.
ObjectPool::Entry& ObjectPool::Add(const SceneObject* source, SceneObject* object) {
  object->name = source->name;
  return entries.emplace_back(Entry{source, object, false});
}

}  // namespace Engine

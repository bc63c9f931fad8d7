/*
 * Maps each collider to whoever takes its hits, keyed by the collider's identity and not its
 * address. ReceiverOf asks whichever container is registered.
 */
#include "battle/combat/colliders_container.h"

#include "engine/physics3d/collider.h"

namespace Qavo {

// Entries whose receiver is gone are dropped first; otherwise try_emplace would find the old key
// and refuse a new receiver for the same collider. Each call scans the whole map.
void CollidersContainer::AddCollidable(const Colliders& colliders, ICollider* receiver) {
  // Props never unregister.
  std::erase_if(collidableObjects, [](const auto& entry) { return !entry.second; });
  for (const Handle<Collider>& collider : colliders)
    if (collider) collidableObjects.try_emplace(IdentityKey(collider), receiver);
}

void CollidersContainer::RemoveCollidable(const Colliders& colliders) {
  for (const Handle<Collider>& collider : colliders) collidableObjects.erase(IdentityKey(collider));
}

// Null both for an unknown collider and for one whose receiver has been destroyed.
ICollider* CollidersContainer::GetCollider(Collider* collider) const {
  const auto found = collidableObjects.find(IdentityKey(Handle(collider)));
  return found == collidableObjects.end() ? nullptr : found->second.Get();
}

ICollider* ReceiverOf(Collider* collider) {
  const auto* container = Instance<ICollidersContainer>();
  return container ? container->GetCollider(collider) : nullptr;
}

Colliders CollidersUnder(const SceneObject* object) {
  const std::vector<Collider*> found = object->GetComponentsInChildren<Collider>();
  return {found.begin(), found.end()};
}

}  // namespace Qavo

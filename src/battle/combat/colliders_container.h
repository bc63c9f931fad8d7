#pragma once

#include "battle/combat/damage.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

using Colliders = std::vector<Handle<Collider>>;

// Keys a map by an object's identity, which no later object shares.
template <class T>
uint64_t IdentityKey(const Handle<T>& handle) {
  return uint64_t{handle.Identity().generation} << 32 | handle.Identity().index;
}

// Knows who takes the hits on a collider.
class ICollidersContainer {
 public:
  static constexpr StaticType kKey = StaticType::CollidersContainer;
  virtual ~ICollidersContainer() = default;

  // A collider keeps its first receiver until it is removed.
  virtual void AddCollidable(const Colliders& colliders, ICollider* receiver) = 0;
  virtual void RemoveCollidable(const Colliders& colliders) = 0;
  virtual ICollider* GetCollider(Collider* collider) const = 0;
};

class CollidersContainer : public StaticBehaviour, public ICollidersContainer {
 public:
  StaticType ServiceKey() const override { return kKey; }

  void AddCollidable(const Colliders& colliders, ICollider* receiver) override;
  void RemoveCollidable(const Colliders& colliders) override;
  ICollider* GetCollider(Collider* collider) const override;

 private:
  std::unordered_map<uint64_t, Handle<ICollider>> collidableObjects;
};

// Of the registered container; null without one.
ICollider* ReceiverOf(Collider* collider);
// The colliders on and below an object, but for those of deactivated children.
Colliders CollidersUnder(const SceneObject* object);

}  // namespace Qavo

#pragma once

#include "battle/combat/colliders_container.h"
#include "engine/physics3d/contact_listener.h"

namespace Engine {
class Rigidbody;
}

namespace Qavo {

// Throws a unit's loose parts about when it is destroyed, and puts them back when it respawns.
class Detonator : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<Detonator>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Colliders parts;
  float probability = 1;  // for each part

 private:
  void Start() override;
  void Detonate(Collider& part);
  static void Restore(Collider& part, const SceneObject& rest);

  std::vector<Handle<SceneObject>> baseTransforms;  // each part's rest pose
};

// Destroys the listed things, once, some time after an object of the named layer enters its trigger.
class PhysicsLayerDestroyer : public Component, public IContactListener {
 public:
  static void Describe(Fields<PhysicsLayerDestroyer>& fields);

  std::string layer;
  float time = 0;  // seconds
  std::vector<Handle<SceneObject>> objects;
  std::vector<Handle<Rigidbody>> rigidbodies;
  Colliders colliders;

 private:
  void OnTriggerEnter(Collider& other) override;

  bool destroyed = false;
};

}  // namespace Qavo

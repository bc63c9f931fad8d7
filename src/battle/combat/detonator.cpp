/*
 * Makes parts of an object fly off or disappear on a cue. The detonator records where each part
 * rests, throws the parts on Destroy and uses the records to put them back on Respawn. The layer
 * destroyer works once, on a trigger, and nothing is put back.
 */
#include "battle/combat/detonator.h"

#include "battle/combat/hit_points_system.h"
#include "engine/physics3d/physics.h"
#include "services/effects/ieffects.h"

namespace Qavo {

void Detonator::Describe(Fields<Detonator>& fields) {
  fields.Optional("parts", &Detonator::parts).Optional("probability", &Detonator::probability);
}

void Detonator::Start() {
  if (auto* hitPoints = GetComponent<HitPointsSystem>()) hitPoints->AddSubscriber(this);
  // Null parts go before the rest poses are made, because Reaction pairs the two lists by index.
  std::erase_if(parts, [](Collider* part) { return !part; });
  for (Collider* part : parts) {
    const SceneObject* object = part->Owner();
    // An empty sibling keeps the pose relative to the same parent, so it moves with the unit while
    // the part is away.
    SceneObject* rest = SceneObject::Create(object->name + " Base", object->Parent());
    rest->SetLocalRotation(object->LocalRotation());
    rest->SetLocalPosition(object->LocalPosition());
    baseTransforms.push_back(rest);
  }
}

void Detonator::Reaction(Message message, const Parameters&) {
  for (size_t i = 0; i < baseTransforms.size(); ++i) {
    // Either one may have been destroyed since Start.
    if (!parts[i] || !baseTransforms[i]) continue;
    if (message == Message::Destroy) Detonate(*parts[i]);
    if (message == Message::Respawn) Restore(*parts[i], *baseTransforms[i]);
  }
}

void Detonator::Detonate(Collider& part) {
  // Each part rolls for itself: with probability 0.25, a roll of 0.4 leaves it in place.
  if (Random::Fraction() > probability) return;
  auto* effects = Instance<IEffects>();
  SceneObject* object = part.Owner();
  part.SetEnabled(true);
  // Outside the unit, the part no longer follows its movement. Without an effects service it has
  // no parent.
  object->SetParent(effects ? effects->Container() : nullptr);
  object->SetLayer("Parallel");
  auto* body = object->GetOrAddComponent<Rigidbody>();
  body->mass = 300;
  // The blast starts at a random point within 3 units of the owner, so the parts fly differently
  // each time.
  body->AddExplosionForce(150000, Owner()->Position() + Random::InsideUnitSphere() * 3.f, 10);
  body->AddTorque(Random::InsideUnitSphere() * 300000.f, ForceMode::Impulse);
}

void Detonator::Restore(Collider& part, const SceneObject& rest) {
  SceneObject* object = part.Owner();
  part.SetEnabled(false);
  // At once, or one more physics step would carry the part off again.
  DestroyNow(object->GetComponent<Rigidbody>());
  // The parent comes first, because the local pose that follows is relative to it.
  object->SetParent(rest.Parent());
  object->SetLocalRotation(rest.LocalRotation());
  object->SetLocalPosition(rest.LocalPosition());
  object->SetLayer("Unit_Ally");
}

void PhysicsLayerDestroyer::Describe(Fields<PhysicsLayerDestroyer>& fields) {
  fields.Optional("layer", &PhysicsLayerDestroyer::layer)
      .Optional("time", &PhysicsLayerDestroyer::time)
      .Optional("objects", &PhysicsLayerDestroyer::objects)
      .Optional("rigidbodies", &PhysicsLayerDestroyer::rigidbodies)
      .Optional("colliders", &PhysicsLayerDestroyer::colliders);
}

void PhysicsLayerDestroyer::OnTriggerEnter(Collider& other) {
  // An empty layer name turns the component off, and the flag keeps later entries from scheduling
  // the destruction again.
  if (destroyed || layer.empty() || Layers::Name(other.Owner()->Layer()) != layer) return;
  destroyed = true;
  for (SceneObject* object : objects) Destroy(object, time);
  for (Rigidbody* body : rigidbodies) Destroy(body, time);
  for (Collider* collider : colliders) Destroy(collider, time);
}

}  // namespace Qavo

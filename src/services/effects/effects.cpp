/*
 * Shows effects from a catalogue, by id or by the id bound to a hit and a material. Hits end in
 * the Play that takes a position, which tries the pool before it instantiates; the Play that takes
 * a parent goes straight to a new object. Finished effects come back through PutIntoPool, which
 * parks them under the inactive poolRoot made in OnCreated, and TakeFromPool wakes them again.
 */
#include "services/effects/effects.h"

#include <algorithm>

#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/particle_system.h"

namespace Qavo {
namespace {

std::string Spelt(Vec3 vector) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z);
}

}  // namespace

void FXEffect::Describe(Fields<FXEffect>& fields) {
  fields.Base<Resource>().Optional("rotateEffect", &FXEffect::rotateEffect);
}

void MaterialBinder::Describe(Fields<MaterialBinder>& fields) {
  fields.Required("material", &MaterialBinder::material)
      .Required("hit", &MaterialBinder::hit)
      .Required("id", &MaterialBinder::id);
}

void Effects::Describe(Fields<Effects>& fields) {
  fields.Base<ResourcesContainer>()
      .Optional("effects", &Effects::effects)
      .Optional("sharedEffects", &Effects::sharedEffects)
      .Optional("defaultMaterial", &Effects::defaultMaterial)
      .Optional("materialBinders", &Effects::materialBinders)
      .Optional("debug", &Effects::debug);
}

void Effects::OnCreated() {
  StaticBehaviour::OnCreated();
  poolRoot = SceneObject::Create("pool", Owner());
  poolRoot->SetActive(false);
}

void Effects::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Destroy) {
    // Placed at the object rather than made its child, so that the effect does not go away with
    // it.
    Play(Int(parameters), parameters.Get<SceneObject*>(), false);
  } else if (message == Message::Hit) {
    // Both vectors have the same type, so the index tells them apart: 0 is the point, 1 the
    // normal.
    Play(parameters.Get<HitType>(), parameters.Get<PhysicsMaterial*>(), parameters.Get<Vec3>(0),
         parameters.Get<Vec3>(1));
  }
}

void Effects::Play(int id, SceneObject* parent, bool setParent) {
  if (id < 0 || !parent) return;
  SceneObject* effect = InstantiateResource(id, Vec3(0), Quat());
  if (!effect) return;
  if (setParent) return effect->SetParent(parent, Keep::Local);
  effect->SetPosition(parent->Position());
  effect->SetRotation(parent->Rotation());
}

SceneObject* Effects::Play(int id, Vec3 position, Quat rotation) {
  if (debug)
    Log::Info("Play: [{0}]; position: {1}; rotation: {2}", id, Spelt(position), Spelt(EulerAngles(rotation)));
  if (id < 0) return nullptr;
  SceneObject* effect = TakeFromPool(id);
  if (!effect) effect = InstantiateResource(id, Vec3(0), Quat());
  if (!effect) return nullptr;
  if (debug)
    Log::Info("Play instantiated: [{0}]; position: {1}; rotation: {2}", effect->name, Spelt(position),
              Spelt(EulerAngles(rotation)));
  effect->SetPosition(position);
  // The cast relies on FindResource giving out entries of GetResources, which lists nothing but
  // FXEffect.
  const auto* entry = static_cast<FXEffect*>(FindResource(id));
  if (entry && entry->rotateEffect) effect->SetRotation(rotation);
  return effect;
}

void Effects::Play(HitType hit, const PhysicsMaterial* material, Vec3 point, Vec3 normal) {
  if (hit == HitType::None) return;
  // Builds the text when called, so a hit that logs nothing pays no formatting.
  const auto describe = [&] {
    return fmt::format("Play hit: {0}; material: {1}; point: {2}; normal: {3}", hit,
                       material ? material->AssetName() : "null", Spelt(point), Spelt(normal));
  };
  if (debug) Log::Info("{}", describe());
  // The default is chosen per material, not per kind of hit. A material bound for Bullet alone
  // shows nothing on another kind: the id stays -1, and Play returns null for it.
  const PhysicsMaterial* bound = HasBinders(material) ? material : defaultMaterial.get();
  if (!HasBinders(bound)) return Log::Error("{}", describe());
  int id = -1;
  for (const MaterialBinder& binder : materialBinders) {
    if (binder.material.get() == bound && binder.hit == hit) id = binder.id;
  }
  // A zero normal gives no direction to look along, so the effect is left unrotated.
  Play(id, point, normal == Vec3(0) ? Quat() : LookRotation(normal));
}

void Effects::Play(HitType hit, const RayHit& where) {
  Play(hit, where.collider ? where.collider->material.get() : nullptr, where.point, where.normal);
}

bool Effects::HasBinders(const PhysicsMaterial* material) const {
  return std::any_of(materialBinders.begin(), materialBinders.end(),
                     [material](const MaterialBinder& binder) { return binder.material.get() == material; });
}

void Effects::PutIntoPool(int id, ParticleSystem* particleSystem) {
  // An effect already under poolRoot is refused; queued twice, it could be handed to two callers
  // at once.
  if (!particleSystem || particleSystem->Owner()->Parent() == poolRoot) return;
  pull[id].push_back(particleSystem);
  particleSystem->Owner()->SetParent(poolRoot);
}

SceneObject* Effects::TakeFromPool(int id) {
  for (auto& waiting = pull[id]; !waiting.empty();) {
    ParticleSystem* particles = waiting.front();
    waiting.pop_front();
    // The queue holds handles, and one whose effect has been destroyed meanwhile is dropped here.
    if (!particles) continue;
    particles->Owner()->SetActive(true);
    // Leaving poolRoot takes the effect out of the inactive branch and also lets PutIntoPool
    // accept it next time.
    particles->Owner()->SetParent(Owner());
    particles->Play();
    return particles->Owner();
  }
  return nullptr;
}

}  // namespace Qavo

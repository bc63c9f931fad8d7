#pragma once

#include <deque>
#include <map>

#include "core/registry/static_behaviour.h"
#include "services/effects/ieffects.h"
#include "services/resources/resources_container.h"

namespace Qavo {

// An entry of the effect catalogue.
struct FXEffect : Resource {
  static void Describe(Fields<FXEffect>& fields);

  bool rotateEffect = true;  // whether it takes the rotation it is played with
};

// Which effect a kind of hit on a material shows. Of two for the same pair, the later counts.
struct MaterialBinder {
  static void Describe(Fields<MaterialBinder>& fields);

  Shared<PhysicsMaterial> material;
  HitType hit = HitType::Bullet;
  int id = 0;
};

// Shows effects, also on Destroy [id, object] and Hit [HitType, material, point, normal]. It never destroys
// one: an effect's template gives itself back to the pool, or destroys itself, when it is over.
class Effects : public StaticBehaviour, public ResourcesContainer, public IEffects {
 public:
  static void Describe(Fields<Effects>& fields);
  Effects() : StaticBehaviour(Walk::ByPosition) {}

  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  SceneObject* Container() override { return ResourcesContainer::Container(); }
  void Play(int id, SceneObject* parent, bool setParent) override;
  SceneObject* Play(int id, Vec3 position, Quat rotation = {}) override;
  void Play(HitType hit, const PhysicsMaterial* material, Vec3 point, Vec3 normal) override;
  void Play(HitType hit, const RayHit& where) override;
  void PutIntoPool(int id, ParticleSystem* particleSystem) override;

  std::vector<FXEffect> effects;
  std::vector<FXEffect> sharedEffects;      // the common catalogue, for ids that `effects` does not have
  Shared<PhysicsMaterial> defaultMaterial;  // stands in for none, and for one without binders
  std::vector<MaterialBinder> materialBinders;
  bool debug = false;

 private:
  void OnCreated() override;
  std::vector<Resource*> GetResources() override { return Listed(effects, sharedEffects); }

  SceneObject* TakeFromPool(int id);
  bool HasBinders(const PhysicsMaterial* material) const;

  Handle<SceneObject> poolRoot;
  std::map<int, std::deque<Handle<ParticleSystem>>> pull;
};

}  // namespace Qavo

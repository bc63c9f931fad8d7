#pragma once

#include "core/interfaces/effects_pool.h"
#include "core/types/effect_target.h"
#include "engine/prelude.h"

namespace Engine {
class PhysicsMaterial;
struct RayHit;
class SceneObject;
}  // namespace Engine

namespace Qavo {

// Shows the catalogue's particle effects by id. A negative id is "no effect".
class IEffects : public IEffectsPool {
 public:
  virtual SceneObject* Container() = 0;
  // Always a new object: a child of `parent`, or placed where `parent` is.
  virtual void Play(int id, SceneObject* parent, bool setParent) = 0;
  // A pooled object if there is one. Null when there is no such effect.
  virtual SceneObject* Play(int id, Vec3 position, Quat rotation = {}) = 0;
  // The effect bound to that kind of hit on that material, facing along the normal.
  virtual void Play(HitType hit, const PhysicsMaterial* material, Vec3 point, Vec3 normal) = 0;
  virtual void Play(HitType hit, const RayHit& where) = 0;
};

}  // namespace Qavo

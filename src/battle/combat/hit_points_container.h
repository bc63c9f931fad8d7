/*
 * Declares the service through which units share damage and respawns, as an interface and its
 * implementation on the network events. A unit registers when it starts and unregisters when it is
 * destroyed; in between, events can reach it by view id.
 */
#pragma once

#include "battle/combat/damage.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

class HitPointsSystem;

// Carries damage and respawns between the copies of a unit on the devices of a match.
class IHitPointsContainer {
 public:
  static constexpr StaticType kKey = StaticType::HitPointsContainer;
  virtual ~IHitPointsContainer() = default;

  virtual void Register(HitPointsSystem* hpSystem) = 0;
  virtual void UnRegister(HitPointsSystem* hpSystem) = 0;
  // Only sends the damage; the caller applies it to its own copy of the unit.
  virtual void Damage(int viewId, float damage, int performerId, ColliderType colliderType) = 0;
  virtual void Respawn(int viewId, Vec3 position, Quat rotation) = 0;
};

class HitPointsContainer : public StaticBehaviour, public IHitPointsContainer {
 public:
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void Register(HitPointsSystem* hpSystem) override;
  void UnRegister(HitPointsSystem* hpSystem) override;
  void Damage(int viewId, float damage, int performerId, ColliderType colliderType) override;
  void Respawn(int viewId, Vec3 position, Quat rotation) override;

 private:
  void Start() override;
  HitPointsSystem* Find(int viewId) const;

  // By view id. The handles are tested before use, as a unit may be gone.
  std::map<int, Handle<HitPointsSystem>> dictionary;
};

}  // namespace Qavo

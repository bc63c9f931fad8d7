#pragma once

#include "battle/combat/damage.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

class IExplosionSystem {
 public:
  static constexpr StaticType kKey = StaticType::ExplosionSystem;
  virtual ~IExplosionSystem() = default;

  // Reads the centre, the Settings (their Radius sizes the blast), and two ints: performer and team.
  virtual void Explosion(const Parameters& parameters) = 0;
};

// Hits everything in a blast once, with no fall-off, as the blast reaches it. Passes Explosion on.
class ExplosionSystem : public StaticBehaviour, public IExplosionSystem {
 public:
  static void Describe(Fields<ExplosionSystem>& fields);
  ExplosionSystem() : StaticBehaviour(Walk::ByPosition) {}
  StaticType ServiceKey() const override { return kKey; }

  void Explosion(const Parameters& parameters) override;

  LayerMask mask;

 private:
  struct Blast {
    Vec3 centre;
    Shared<Settings> settings;
    int performerId, team;
  };

  void ExplosionProcess(const Blast& blast);
  Routine ExplosionDelay(Blast blast, Handle<ICollider> target, Handle<Collider> collider);
};

}  // namespace Qavo

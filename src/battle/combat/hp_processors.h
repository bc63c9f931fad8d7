#pragma once

#include "battle/combat/damage.h"

namespace Qavo {

struct Clamper;
class HitPointsSystem;

// Turns a hit into damage for the hit-points system that owns it.
class HPSystemProcessor {
 public:
  virtual ~HPSystemProcessor() = default;

  void Init(HitPointsSystem* owner);
  virtual void Process(int performerId, Collider* collider, const Settings& parameters, int team);
  void Die(int performerId, ColliderType colliderType);
  void Respawn();

 protected:
  // By the collider's shape, never by its name.
  ColliderType ZoneOf(const Collider* collider) const;
  // Of a unit that is still standing, by another team.
  bool IsHostile(int team) const;
  // Lowers the hit points without telling the match.
  void Apply(int performerId, float damage);

  HitPointsSystem* hpSystem = nullptr;
  bool isDestroyed = false;
  Shared<Clamper> hitPoints;
};

// Every hit of every team counts in full. Units use this one.
class SimpleHPSystemProcessor : public HPSystemProcessor {
 public:
  void Process(int performerId, Collider* collider, const Settings& parameters, int team) override;
};

// Applies hostile hits on the spot, at most what is left, and shows them on the HUD.
class LocalHPSystemProcessor : public HPSystemProcessor {
 public:
  void Process(int performerId, Collider* collider, const Settings& parameters, int team) override;
};

// Applies hostile hits on the spot, with no random draw and no multiplier.
class MyHPSystemProcessor : public HPSystemProcessor {
 public:
  void Process(int performerId, Collider* collider, const Settings& parameters, int team) override;
};

// Only reports the player's hits to the match master, which decides.
class RemoteHPSystemProcessor : public HPSystemProcessor {
 public:
  void Process(int performerId, Collider* collider, const Settings& parameters, int team) override;
};

}  // namespace Qavo

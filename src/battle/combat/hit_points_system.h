#pragma once

#include "battle/combat/colliders_container.h"
#include "battle/control/net_player.h"

namespace Qavo {

struct Clamper;
class HPSystemProcessor;
class IAimingTarget;
class SettingsContainer;

// The damage multiplier of one collider.
struct ColliderDependence {
  static void Describe(Fields<ColliderDependence>& fields);

  float GetMultiplier(const Collider* hit) const { return hit == collider ? multiplier : 1; }

  std::string name;
  Handle<Collider> collider;
  float multiplier = 1;
  ColliderType type = ColliderType::None;
};

class IHitPointsSystem : public virtual ISender {
 public:
  // The very number that the unit's settings hold; null until Init has found settings.
  virtual const Shared<Clamper>& HitPoints() = 0;
  // -1 for a unit without a sync.
  virtual int ViewID() const = 0;
  // Tells the match of the damage and applies it. True when it killed the unit.
  virtual bool Damage(int performerId, ColliderType colliderType, float damage) = 0;
};

// A unit's hit points, death and respawn. It sends Destroy [team, view id, performer id, headshot,
// DestroyType] and Respawn.
class HitPointsSystem : public Component,
                        public Sender,
                        public IHitPointsSystem,
                        public virtual ISubscriber,
                        public ICollider,
                        public ITeam {
 public:
  static constexpr float kRespawnSeconds = 7;

  static void Describe(Fields<HitPointsSystem>& fields);

  // After a bonus the HUD is told of the hit points.
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Takes the unit's settings and its colliders, with multipliers by their objects' names.
  void Init();

  const Shared<Clamper>& HitPoints() override;
  int ViewID() const override;
  bool Damage(int performerId, ColliderType colliderType, float damage) override;
  bool IsAlive();
  // 1 for a collider that it does not know.
  float MultiplierOf(const Collider* collider) const;

  std::string Name() const override { return Owner()->name; }
  std::string Description() const override { return Name(); }
  ITeam* TeamController() override { return this; }
  void Process(int performerId, Collider* collider, const Settings& parameters, Vec3 point,
               int team) override;
  int Team() const override;
  void SetTeam(int) override {}  // the net player decides

  // The ...Receive forms tell nobody else.
  bool DamageReceive(int performerId, ColliderType colliderType, float damage);
  void Die(int performerId, ColliderType colliderType);
  // Without a point the unit stays where it is.
  void Respawn(const SceneObject* point);
  void RespawnReceive(Vec3 position, Quat rotation);
  void RespawnComplete();
  // For a dead unit that waits for its respawn: ends the wait at once, or calls the respawn off.
  void RespawnNow();
  void StayDead() { respawning.Stop(); }

  // A SimpleHPSystemProcessor unless another was given.
  HPSystemProcessor& Processor();
  void SetProcessor(Shared<HPSystemProcessor> other);

  std::vector<ColliderDependence> colliderDependences;
  std::string layerOnDestroy = "ParallelWorld";  // empty: the layer stays
  // Performer id, damage and zone of each hit that counted, ahead of any death.
  Signal<int, float, ColliderType> onDamaged;

 private:
  void Start() override;
  void OnDestroyed() override;
  INetPlayer* Player() const;
  bool IsMine() const;
  void ShowHitPoints();
  void RespawnAtTeamPoint();

  Handle<SettingsContainer> container;
  Colliders colliders;
  std::vector<Handle<IAimingTarget>> aimingTargets;
  mutable Handle<INetPlayer> player;
  Shared<HPSystemProcessor> processor;
  Shared<Clamper> hitPoints;
  RoutineHandle respawning;
};

class IHitPointsSystemHandler : public virtual ISubscriber {
 public:
  virtual bool IsMine() const = 0;
  virtual int Team() const = 0;
  virtual int OwnerID() const = 0;
};

// Answers for the net player on its object.
class HitPointsSystemHandler : public Component, public IHitPointsSystemHandler {
 public:
  bool IsMine() const override;
  int Team() const override;
  int OwnerID() const override;
  void Reaction(Message, const Parameters& = {}) override {}
};

}  // namespace Qavo

#pragma once

#include "core/messages/bus.h"

namespace Engine {
class Collider;
}

namespace Qavo {

class ITeam;
class Settings;

// The zone of a hit.
NAMED_ENUM(ColliderType, None = 0, Body = 1, Head = 2, All = 3, Arm = 4, Leg = 5, Hand = 6, Foot = 7);
// What a Destroy message is about.
NAMED_ENUM(DestroyType, None = 0, CrashableObject = 1, HPSystem = 2, Animator = 3);

// Whatever takes the hits that land on a group of colliders.
class ICollider {
 public:
  virtual ~ICollider() = default;

  virtual std::string Name() const = 0;
  // Null for what belongs to no team.
  virtual ITeam* TeamController() = 0;
  // One hit by a weapon with those settings. The collider may be null.
  virtual void Process(int performerId, Collider* collider, const Settings& parameters, Vec3 point,
                       int team) = 0;
};

// A unit's first one hears its hit points.
class IHitHandler : public virtual ISubscriber {};

// The record of one hit.
class IDamageInfo {
 public:
  virtual ~IDamageInfo() = default;

  virtual bool TeamDamage() const = 0;
  virtual std::string ToString() const = 0;

  int sourceId;
  float damage;
  ColliderType colliderType;

 protected:
  IDamageInfo(int source, float amount, ColliderType zone)
      : sourceId(source), damage(amount), colliderType(zone) {}
};

class BulletDamageInfo : public IDamageInfo {
 public:
  BulletDamageInfo(int source, float amount, ColliderType zone, bool hurtsTeam)
      : IDamageInfo(source, amount, zone), teamDamage(hurtsTeam) {}

  bool TeamDamage() const override { return teamDamage; }
  std::string ToString() const override {
    return fmt::format("BulletDamageInfo({}, {}, {})", sourceId, damage, colliderType);
  }

  bool teamDamage;
};

class ExplosionDamageInfo : public IDamageInfo {
 public:
  ExplosionDamageInfo(int source, float amount, ColliderType zone) : IDamageInfo(source, amount, zone) {}

  bool TeamDamage() const override { return true; }
  std::string ToString() const override {
    return fmt::format("ExplosionDamageInfo({}, {}, {})", sourceId, damage, colliderType);
  }
};

// A unit's damage as a name plate sees it: sends Hit [Clamper hit points] and Respawn.
class IDamageHandler : public virtual ISender, public virtual ISubscriber {
 public:
  virtual void Damage(const IDamageInfo& info) = 0;
  virtual void Die() = 0;
};

// On the root of a unit that deadly contacts can kill.
class IPlayerData {
 public:
  virtual ~IPlayerData() = default;

  virtual int ID() const = 0;
  virtual IDamageHandler* DamageHandler() = 0;
  virtual void Suicide() = 0;
};

}  // namespace Qavo

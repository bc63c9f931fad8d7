#pragma once

#include "core/messages/bus.h"
#include "core/settings/clamper.h"
#include "engine/prelude.h"

namespace Qavo {

// A unit as a picker of spawn points sees it.
class IRespawner {
 public:
  virtual ~IRespawner() = default;
  virtual int Team() const = 0;
  virtual float ObstructionSize() const = 0;
  virtual const Clamper& RespawnTime() const = 0;
  virtual SceneObject* Transform() const = 0;
  virtual void PickSpawnPoint() = 0;

  // Set by whoever places the unit.
  Vec3 initialPosition{0};
  Quat initialRotation;
  std::string spawnTag;
};

// Brings its unit back on Respawn, and sends Respawn [true] to its hit points.
class UnitRespawner : public Component, public Sender, public virtual ISubscriber, public IRespawner {
 public:
  static void Describe(Fields<UnitRespawner>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  int Team() const override;
  float ObstructionSize() const override { return obstructionRadius; }
  const Clamper& RespawnTime() const override { return respawnTime; }
  SceneObject* Transform() const override { return Owner(); }
  void PickSpawnPoint() override { Respawn(); }
  // Runs the "Reset" operation of every component that has one, and activates the unit.
  virtual void Respawn();

  Clamper respawnTime{3, 3, 3};  // seconds
  float obstructionRadius = 2;   // the free room it needs

 private:
  void Start() override;
};

}  // namespace Qavo

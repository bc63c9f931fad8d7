#pragma once

#include "battle/weapons/weapon_logic.h"

namespace Qavo {

// The points of a throw, from the muzzle on.
using Trajectory = std::vector<Vec3>;

// One instant ray towards the crosshair. Sends Hit [HitType, material, point, normal].
class RayWeapon : public WeaponLogic {
  void Perform() override;
};

// Hits every collider within its range of the muzzle.
class MeleeWeapon : public WeaponLogic {
  void Perform() override;
};

// Asks the shells service for a shell.
class ShellWeapon : public WeaponLogic {
 protected:
  Parameters ShellRequest() const;

 private:
  void Perform() override;
};

// The same along an arc, which Prepare works out and sends as WeaponPrepared [Trajectory].
class GrenadeLauncher : public ShellWeapon {
 public:
  void Prepare() override;

 private:
  void Perform() override;

  Trajectory trajectory = Trajectory(12);
};

// Shows a hologram where the muzzle points, and puts a turret there.
class SpawnerWeapon : public WeaponLogic {
 public:
  void Prepare() override;

  Handle<SceneObject> turretHologram;
  Handle<SceneObject> turretWeapon;  // the last one placed

 private:
  void Perform() override;
  Routine Targeting();
};

}  // namespace Qavo

#pragma once

#include "core/messages/bus.h"

namespace Qavo {

class ModelPoint;

// Shows the weapon and the shots of a unit that another device simulates.
class IWeaponSync {
 public:
  virtual ~IWeaponSync() = default;

  virtual void Attack() = 0;
  virtual void SetWeaponId(int id) = 0;
};

class WeaponSync : public Component, public Sender, public IWeaponSync {
 public:
  static void Describe(Fields<WeaponSync>& fields);

  void Attack() override;
  void SetWeaponId(int id) override;

  Handle<ModelPoint> weaponPoint;

 private:
  int currentWeapon = -1;
};

}  // namespace Qavo

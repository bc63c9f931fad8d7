#pragma once

#include "battle/weapons/weapon_types.h"

namespace Qavo {

class WeaponBehavior;

// Carries a unit's weapons under its "WeaponContainer" and keeps one of them in hand. The player's own obeys
// the wheel, and sends the hub WeaponChase [behaviour] for each weapon it takes in hand.
class WeaponSwitcher : public Component, public IWeaponSwitcher, public virtual ISubscriber {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;

  bool IsMine() const override;
  IWeaponBehaviour* CurrentWeapon() const override;
  bool GetWeapon(SceneObject* weapon, bool dropCurrent) override;

  WeaponBehavior* Held() const { return held; }
  // The unit itself when it has no "WeaponContainer".
  SceneObject* WeaponPoint();
  void SetCurrent(int index);
  // Wheel up takes the previous weapon, down the next.
  void ChangeWeapon(float wheel);

  std::vector<Handle<SceneObject>> weapons;  // in the order they were taken
  Signal<WeaponBehavior*> onChanged;         // a weapon is in hand, with a fresh logic

 private:
  void Start() override;
  bool Admit(SceneObject* weapon, bool drop);
  void PutAway(bool drop);
  void TakeInHand(SceneObject* weapon);
  void GiveControls();

  Handle<WeaponBehavior> held;
  Handle<SceneObject> weaponPoint;
};

}  // namespace Qavo

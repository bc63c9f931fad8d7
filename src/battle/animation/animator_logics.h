#pragma once

#include "battle/animation/animator_system_base.h"

namespace Qavo {

// The base of the logics. They read their system's settings as they go; writes to a missing animator are
// skipped. Every walker's system asks its logic in every frame, so the logics are kept side by side.
class AnimatorLogic : public IAnimatorLogic, public InSlabs {
 public:
  explicit AnimatorLogic(AnimatorSystemBase& owner) : system(owner) {}
  // Turns the root towards the point, as seen from the unit's controller if it has one.
  void Aim(Vec3 point) override;

 protected:
  void Set(std::string_view parameter, float value);
  void Trigger(std::string_view parameter) { Set(parameter, 1); }

  AnimatorSystemBase& system;
};

// Speed, Vertical, Horizontal, Hit, Death (0 to 4; -1 alive), Crouch, Reload, WeaponClass, State, ShootState,
// Grenade, Climb, ClimbDirection, AirState.
class AnimatorToonSoldiers : public AnimatorLogic {
 public:
  using AnimatorLogic::AnimatorLogic;
  void Move(Vec3 direction, float speed) override;
  void Hit() override { Trigger("Hit"); }
  void Jump(int jumpState) override { Set("AirState", static_cast<float>(jumpState)); }
  void Death() override;
  void Respawn() override { Set("Death", -1); }
  void Crouch(bool value) override { Set("Crouch", value); }
  void Reload(bool) override { Trigger("Reload"); }
  void SetWeapon(int) override { Set("WeaponClass", 1); }
  void State(int state) override { Set("State", static_cast<float>(state)); }
  void Shoot(int state) override { Set("ShootState", static_cast<float>(state)); }
  void Grenade(int) override { Trigger("Grenade"); }
  void Climb(bool enable, float direction) override;
};

// What the two plain riflemen share.
class AnimatorRifleman : public AnimatorLogic {
 public:
  using AnimatorLogic::AnimatorLogic;
  void Jump(int) override { Trigger("Jump"); }
  void Crouch(bool value) override { Set("Crouch", value); }
  void Reload(bool value) override { Set("IsReload", value); }
  void SetWeapon(int) override { Set("WeaponClass", 1); }
};

// Aims by a parameter and never turns its root.
class AnimatorAnimsetPro : public AnimatorRifleman {
 public:
  using AnimatorRifleman::AnimatorRifleman;
  void Move(Vec3 direction, float speed) override;
  void Aim(Vec3 point) override;
  void Hit() override { Set("IsHit1", false); }
  void Death() override { Set("IsDead", true); }
  void Respawn() override { Set("IsDead", false); }
};

// No AnimatorLogicType names it; give it to SetLogic.
class AnimatorSimple : public AnimatorRifleman {
 public:
  using AnimatorRifleman::AnimatorRifleman;
  void Move(Vec3 direction, float speed) override;
  void Hit() override;
  void Death() override { Set("Dead", true); }
  void Respawn() override { Set("Dead", false); }
};

// One parameter, "Speed_f".
class AnimatorSimplePack : public AnimatorLogic {
 public:
  using AnimatorLogic::AnimatorLogic;
  void Move(Vec3 direction, float speed) override;

 private:
  float oldSpeed = 0;
};

// The clips "idle", "walk" and "run" of the system's clip player.
class AnimatorAnimation : public AnimatorLogic {
 public:
  using AnimatorLogic::AnimatorLogic;
  void Move(Vec3 direction, float speed) override;

 private:
  float oldSpeed = 0;
};

// Holds a bool parameter true for 0.2 seconds.
Routine PulseParameter(Handle<Animator> animator, std::string parameter);
// Degrees to the right of the object's facing; 0 for no direction.
float YawTo(const SceneObject& object, Vec3 direction);

}  // namespace Qavo

#pragma once

#include "engine/physics2d/physics_2d.h"
#include "games/hero/data/weapon_hero_type.h"

namespace Qavo::Hero {

struct ThrowingWeaponsData;

// An arrow, which sticks in the first enemy it hits, or an axe, which flies on through a few.
class ThrowingWeapon : public Component, public IContactListener2D {
 public:
  static void Describe(Fields<ThrowingWeapon>& fields);

  // Sends it on its way, faster by the thrower's own speed, `carried`.
  void Initialize(WeaponHeroType type, float carried, const ThrowingWeaponsData& data);

  Handle<SceneObject> tracer;

 private:
  // An enemy that comes back from the pool brings along what was stuck in it in its last life.
  void OnEnabled() override {
    if (stuck) Destroy(Owner());
  }
  void OnTriggerEnter(Collider2D& other) override;
  void StickIn(SceneObject& target);

  WeaponHeroType currentType = WeaponHeroType::None;
  int penetrationRate = 0;  // hits left
  RoutineHandle destroyer;
  bool stuck = false;
};

}  // namespace Qavo::Hero

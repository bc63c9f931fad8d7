#pragma once

#include "engine/animation/animator.h"
#include "engine/physics2d/physics_2d.h"
#include "games/hero/data/weapon_hero_type.h"
#include "games/hero/scene/stage.h"

namespace Qavo::Hero {

// Hops about until the hero touches it, then gives coins and a random weapon.
class Chest : public Component, public IContactListener2D {
 public:
  static void Describe(Fields<Chest>& fields);

  void Open();

  Handle<Animator> chestAnimator;
  bool isOpened = false;

 private:
  void Start() override;
  void OnCollisionEnter(const Collision2D& collision) override;
  void Hop(float factor) const;
  Routine JumpController();

  Stage stage;  // taken as it starts
  WeaponHeroType bonus = WeaponHeroType::Shield;
  RoutineHandle jumping;
  bool isBigJump = false;
};

class Coin : public Component, public IContactListener2D {
  void OnTriggerEnter(Collider2D& other) override;
};

// Bounces for a moment, then flies to the purse and adds one coin to it.
class CollectedCoin : public Component {
  void OnEnabled() override { StartRoutine(Collect()); }
  Routine Collect();
};

}  // namespace Qavo::Hero

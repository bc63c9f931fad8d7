#pragma once

#include "engine/physics2d/physics_2d.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "games/hero/scene/stage.h"

namespace Qavo::Hero {

struct BombEnemyData;
class EnemyBombExplosionZoneController;

// The bomb that a bomber carries. It goes off when something hits it, or soon after the hero comes near.
// A disabled one is a marker in a layout.
class EnemyBomb : public Component, public IContactListener2D {
 public:
  static void Describe(Fields<EnemyBomb>& fields);

  // Sets off the bombs nearer than `radius`, the farther ones later.
  static void SetOffWithin(Vec3 center, float radius);

  void CallExplode(float delay);
  void Explode();
  const BombEnemyData& Tuning() const;

  Template explosion;
  bool isExploding = false;

 private:
  void OnEnabled() override { stage = Stage::Here(); }
  void OnCollisionEnter(const Collision2D& collision) override;
  void OnTriggerEnter(Collider2D& other) override;
  void HitPlayer() const;
  EnemyBombExplosionZoneController* Zone() const;

  Stage stage;
};

// The zone around a bomb, below it in the tree. It counts down, blinking ever faster.
class EnemyBombExplosionZoneController : public Component, public IContactListener2D {
 public:
  static void Describe(Fields<EnemyBombExplosionZoneController>& fields);

  // Unless it is counting already.
  void StartCountdown();

  Handle<EnemyBomb> bomb;
  Handle<SpriteRenderer> bombBloomSprite, commonRenderer;
  Shared<Sprite> activatedView;

 private:
  void OnTriggerEnter(Collider2D& other) override;
  Routine ExplosionController();

  RoutineHandle countdown;
};

}  // namespace Qavo::Hero

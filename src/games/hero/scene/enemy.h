#pragma once

#include "engine/physics2d/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/hero/scene/game_data.h"
#include "games/hero/scene/sound_controller.h"
#include "games/hero/scene/stage.h"

namespace Qavo::Hero {

class Player;

// Hops in place: a few small hops, then a big one. The hero punches it from the left, and dies under it.
// A disabled one is a marker in a layout, and has nothing but its type.
//
// The five kinds share it. Each kind's template gives what it has of its own: an axe that swings at the top
// of every hop, a shield that is up while it hops small, its death cry; its tuning says how far a punch
// sends it.
class Enemy : public Component, public IContactListener2D {
 public:
  static void Describe(Fields<Enemy>& fields);

  // The enabled ones nearer than `radius`.
  static std::vector<Enemy*> Within(Vec3 center, float radius);

  void OnHitByThrowingWeapon();
  void OnHitByPlayerSword() { OnHitByThrowingWeapon(); }
  void GetDamage(int damage);
  // Throws it away from an explosion, faster the farther it is.
  void Fling(Vec3 center, float force) { body->velocity = (Owner()->Position() - center) * force; }

  // Shows the bubble with a chance of (posibilityPercent + 1) in 100. An object has one bubble in its life.
  void AskForEmotion(EnemyEmotionType emotion, int posibilityPercent);

  // Back to the pool; a bomber is destroyed.
  void Leave();

  EnemyType type = EnemyType::Simple;
  Handle<SceneObject> enemySkin;  // squashes, and holds the collider
  Handle<SpriteRenderer> enemySprite, bloomSprite;
  Shared<Sprite> deathSprite, deathSprite2;  // in season 0, and in the others
  Handle<SceneObject> shieldObject, axeObject, tracerAxe;
  std::vector<Handle<SceneObject>> playerBomb;  // those that the hero can stick to it
  Handle<SceneObject> emotionObject;
  Handle<SpriteRenderer> emotionSingle;
  std::map<EnemyEmotionType, std::vector<Shared<Sprite>>> emotionHolders;
  SoundType deathSound = SoundType::SmallOrcDeath;

  Handle<Rigidbody2D> body;
  bool isDead = false;
  bool isAttacking = false;  // an axe enemy, from the top of a hop until it lands
  bool shieldIsActive = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision2D& collision) override;
  void OnCollisionStay(const Collision2D& collision) override;
  void OnTriggerEnter(Collider2D& other) override;

  void MeetPlayer(Player& hero, Vec2 normal);
  void Punch(Player& hero);
  void SetShield(bool up);
  void Squash(float depth);
  void BeginJump();
  void Jump();
  Routine StartJumping();
  Routine DeactivateShield();
  Routine AxeRotation(float rotationTime, float finalAngle);
  Routine GetBomb();

  void Tumble(float leastSpin, float mostSpin);
  void Die(bool byDethZone);
  Routine Blink();
  void OnPlayerKilledMate(float deathPosition);

  Stage stage;                      // taken whenever it is enabled
  const EnemyData* kind = nullptr;  // its kind's tuning, likewise
  Shared<Sprite> livingSprite;
  RoutineHandle jumping, shieldDeactivator;
  int health = 0;
  int currentSmallJumps = 0;
  size_t activeBombNum = 0;
  float previousSpeedY = 0;
  bool bombGotten = false;  // every second punch sticks a bomb
  bool approachEmotionShowed = false;
};

}  // namespace Qavo::Hero

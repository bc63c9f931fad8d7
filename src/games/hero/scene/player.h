#pragma once

#include "core/messages/bus.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "games/hero/data/records.h"
#include "games/hero/data/weapon_hero_type.h"

namespace Qavo::Hero {

class CameraController;
class Enemy;
class GameController;
class GameData;
class LevelController;

NAMED_ENUM(DeathType, Splash = 0, Fly = 1, Bang = 2, HitMill = 3, EnemyHit = 4);

// The hero. He hops by himself; a tap dashes him forward, paid from a power bar that every landing fills.
class Player : public Component, public virtual ISubscriber, public IContactListener2D {
 public:
  static constexpr float kFullPower = 100;

  static void Describe(Fields<Player>& fields);

  // For tools and tests; the scene's parts link him.
  static Handle<Player> Instance();

  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Moving.
  void PerformMovement();
  void Jump();
  void OnHitEnemyInFront(bool isBomber);
  void OnHitChestInFront() { ThrowBack(false); }

  // The five deaths. For a while after a revival only falling counts.
  void OnEnemyDidLandedOnHead();
  void OnTriggeredDeathZone() { Die(DeathType::Fly); }
  void OnHitByBombExplosion();
  void OnHitByMill();
  void OnEnemyDidHitWithAxe();
  bool IsDead() const { return deathType.has_value(); }
  bool IsImmune() const { return timeToUndie > 0; }

  // Weapons. One that is taken `fromStart` is remembered for the next run.
  void ApplyBonus(WeaponHeroType bonusType, bool fromStart);
  void OnBonusCollidedEnemy(Enemy& enemy);

  // Looks, by a skin's gallery id.
  void SetTrail(int number);
  void SetEffect(int number);
  // Such a head cannot be crushed, and multiplies coins.
  bool ShowsSpecialHead() const;

  std::string playerRefId = kPlayerId;
  int respawnUndieTime = 5;  // seconds
  Handle<SpriteRenderer> playerSkin;
  Handle<SceneObject> levelDestroyer;

  std::vector<Handle<SceneObject>> trails;
  std::vector<int> headsEffects;  // for each skin an index into `effectsOnHeads`, or -1
  std::vector<Handle<ParticleSystem>> effectsOnHeads;
  Shared<Sprite> headSpriteSpecial1, headSpriteSpecial2;
  Handle<ParticleSystem> dashEffect, jumpEffect, undieEffect, undieEndEffect, deathEffect;

  Handle<SceneObject> swordObject, swordTracer, axeObject, bombObject;
  Handle<SpriteRenderer> bonusSpriteRenderer;
  Shared<Sprite> bowSprite, shieldSprite;
  Template arrow, axe;

  Handle<GameController> game;
  Handle<CameraController> camera;
  Handle<LevelController> level;
  Handle<GameData> gameData;

  Handle<Rigidbody2D> body;
  float currentPower = kFullPower;
  float standingHeight = 0;  // his y when he last touched the ground
  WeaponHeroType currentBonus = WeaponHeroType::None;
  std::optional<DeathType> deathType;
  bool cameraCamMove = false;  // the camera follows him from his first dash on
  Signal<> OnPlayerDeath;

 private:
  void OnCreated() override;
  void Start() override;
  void OnCollisionEnter(const Collision2D& collision) override { Touch(collision); }
  void OnCollisionStay(const Collision2D& collision) override { Touch(collision); }

  void Initialize();
  void SetPhysicsData();
  void Touch(const Collision2D& collision);
  void Squash(float depth);
  void ShowSkin(const ReferenceUnitHero* skin);

  bool HasPower();
  void FillPower();
  void ThrowBack(bool isByBombEnemy);
  Routine PowerBarUpdater();
  Routine StartMovement(bool isForvard, bool isByBombEnemy);
  Routine StartFlying();
  Routine StartJumping();

  void Tumble(float verticalSpeed, float leastSpin);
  void Die(DeathType type);
  void Revive();
  Routine UndieTimer();

  void ActivateBonus(WeaponHeroType type);
  void OnMovementActivateBonus();
  void Throw(const Template& weapon);
  Routine SwingSword(float rotationTime, float finalAngle);
  void EndSwing() const;

  Shared<ReferencePlayerHero> tuning = std::make_shared<ReferencePlayerHero>();
  LongRecord lastSelectedWeapon{kLastWeaponId};

  RoutineHandle jumping, flying, movement, powerBarUpdater, undieTimer;
  Vec3 lastJumpPosition;
  float previousVelocityY = 0;  // given back when the flight ends
  int timeToUndie = 0;
  int tapBonusCounter = 0;
  bool movingForvard = false;
  bool hasFirstMove = false;
  bool canMove = true;
};

// The hero's reach: what his trigger meets.
class BonusItem : public Component, public IContactListener2D {
 public:
  static void Describe(Fields<BonusItem>& fields);

  Handle<Player> hero;

 private:
  void OnTriggerEnter(Collider2D& other) override;
};

// Knows whether the hero has died in this scene.
class DeathTrigger : public Component {
 public:
  static void Describe(Fields<DeathTrigger>& fields);

  Handle<Player> hero;
  bool isPlayerDead = false;

 private:
  void Start() override;
};

}  // namespace Qavo::Hero

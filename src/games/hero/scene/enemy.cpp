/*
 * Drives one enemy from the moment it is enabled until it goes back to the pool. `OnEnabled`
 * rebuilds the state of a new life, and the physics callbacks then steer it: ground contact starts
 * the jump routine, contact with the hero becomes a punch or a landing on his head, and zones kill
 * it. Damage from weapons and explosions goes through `GetDamage` to `Die`, which announces the
 * death, stops the running routines and starts the blink that ends in `Leave`.
 */
#include "games/hero/scene/enemy.h"

#include "engine/render/sprite.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/enemy_bomb.h"
#include "games/hero/scene/game_controller.h"
#include "games/hero/scene/level_controller.h"
#include "games/hero/scene/player.h"
#include "games/hero/scene/sound_controller.h"

namespace Qavo::Hero {

namespace {

constexpr float kSkinScale = 1.12f;
constexpr float kPunch = 22, kShieldPunch = 26.4f;
constexpr float kBubbleTime = 1.5f;

}  // namespace

void Enemy::Describe(Fields<Enemy>& fields) {
  fields.Optional("type", &Enemy::type)
      .Optional("enemySkin", &Enemy::enemySkin)
      .Optional("enemySprite", &Enemy::enemySprite)
      .Optional("bloomSprite", &Enemy::bloomSprite)
      .Optional("deathSprite", &Enemy::deathSprite)
      .Optional("deathSprite2", &Enemy::deathSprite2)
      .Optional("shieldObject", &Enemy::shieldObject)
      .Optional("axeObject", &Enemy::axeObject)
      .Optional("tracerAxe", &Enemy::tracerAxe)
      .Optional("playerBomb", &Enemy::playerBomb)
      .Optional("emotionObject", &Enemy::emotionObject)
      .Optional("emotionSingle", &Enemy::emotionSingle)
      .Optional("emotionHolders", &Enemy::emotionHolders)
      .Optional("deathSound", &Enemy::deathSound);
}

std::vector<Enemy*> Enemy::Within(Vec3 center, float radius) {
  std::vector<Enemy*> enemies = Scene::FindComponents<Enemy>();
  std::erase_if(enemies, [&](const Enemy* enemy) {
    return !enemy->Enabled() || glm::distance(enemy->Owner()->Position(), center) >= radius;
  });
  return enemies;
}

// Also whenever it comes out of the pool.
void Enemy::OnEnabled() {
  stage = Stage::Here();
  kind = &stage.data->EnemyOf(type);
  health = kind->healthPoints;
  isDead = isAttacking = bombGotten = false;
  previousSpeedY = 0;
  currentSmallJumps = 0;
  activeBombNum = 0;

  body = GetComponent<Rigidbody2D>();
  body->freezeRotation = true;
  body->gravityScale = kind->gravityScale;
  body->velocity = Vec2(body->angularVelocity = 0);
  // `Die` turns this collider into a trigger and may change the sprite, so a reused enemy needs
  // both put back.
  enemySkin->GetComponent<Collider2D>()->isTrigger = false;

  if (!livingSprite) livingSprite = enemySprite->sprite;
  enemySprite->sprite = livingSprite;
  Squash(0);
  SetShield(false);
  SetVisible(tracerAxe, false);
  SetVisible(emotionObject, false);
  if (axeObject) axeObject->SetLocalRotation({});
  if (bloomSprite) bloomSprite->color.a = 0;
  for (SceneObject* bomb : playerBomb) bomb->SetActive(false);

  stage.game->OnPlayerKilledSomebody.AddOnce(this, &Enemy::OnPlayerKilledMate);
}

void Enemy::OnDisabled() {
  if (GameController* game = stage.game) game->OnPlayerKilledSomebody.Remove(this);
}

// The pool destroys what it did not make: a bomber, or a dweller of a hand-made section.
void Enemy::Leave() { stage.level->pool->Return(Owner()); }

void Enemy::OnPhysicsStep() {
  if (isDead) return;
  if (axeObject) {
    // The top of a hop is the step on which the vertical speed stops being positive: 0.3 on the
    // last step and -0.1 on this one starts the swing.
    if (previousSpeedY > 0 && body->velocity.y <= 0) {
      isAttacking = true;
      StartRoutine(AxeRotation(stage.data->axeEnemy.attackLenght / 2, 140));
    }
    previousSpeedY = body->velocity.y;
  }
  if (!approachEmotionShowed && glm::distance(Owner()->Position(), stage.hero->Owner()->Position()) < 7) {
    approachEmotionShowed = true;
    AskForEmotion(EnemyEmotionType::PlayerApproaching, 10);
  }
}

void Enemy::OnCollisionEnter(const Collision2D& collision) {
  if (collision.other.Owner()->tag != "Player") return OnCollisionStay(collision);
  // The points of one contact share their normal, and make one punch.
  Player* hero = collision.other.Owner()->GetComponent<Player>();
  if (!isDead && hero && !collision.contacts.empty()) MeetPlayer(*hero, collision.contacts.front().normal);
}

void Enemy::OnCollisionStay(const Collision2D& collision) {
  if (isDead) return;
  const std::string& tag = collision.other.Owner()->tag;
  if (tag == "DeathZone") return Die(false);
  if (tag != "Island" && tag != "Enemy" && tag != "FallingBricks" && tag != "Chest") return;
  // A jump needs one contact whose normal has no sideways part at all; pressing against the side
  // of an island, with a normal of (1, 0), starts none.
  if (std::ranges::none_of(collision.contacts,
                           [](const ContactPoint2D& contact) { return contact.normal.x == 0; }))
    return;
  BeginJump();
  if (!shieldDeactivator) SetShield(true);
}

void Enemy::OnTriggerEnter(Collider2D& other) {
  if (isDead) return;
  if (other.Owner()->tag == "DeathZone") {
    body->velocity = Vec2(0);
    Tumble(-1760, 1760);
    Die(true);
  } else if (other.Owner()->tag == "Mill") {
    body->velocity = {0, -10};
    Tumble(-1440, 1440);
    Die(false);
  }
}

// The normal points from the hero to this enemy. (1, 0) means that he stands to the left, which is
// a punch; (0, 1) means that the enemy is above him, which counts as landing on his head unless it
// is still rising. A slanted normal such as (0.6, 0.8) does neither.
void Enemy::MeetPlayer(Player& hero, Vec2 normal) {
  if (normal.x > 0 && normal.y == 0) return Punch(hero);
  if (normal.x != 0 || normal.y <= 0 || body->velocity.y > 0) return;
  AskForEmotion(EnemyEmotionType::PlayerDeath, 50);
  hero.OnEnemyDidLandedOnHead();
  BeginJump();
}

void Enemy::Punch(Player& hero) {
  AskForEmotion(EnemyEmotionType::BigPunched, 50);
  body->velocity.x =
      kind->Pushed(hero.currentBonus == WeaponHeroType::Shield ? kShieldPunch : kPunch, shieldIsActive);

  hero.OnHitEnemyInFront(type == EnemyType::Bomb);
  stage.level->SpawnSlobber(Owner()->Position());
  // Flips with each punch under the bomb bonus, so punches 1, 3 and 5 stick a bomb while
  // `playerBomb` has unused ones; a punch with another bonus resets it.
  bombGotten = hero.currentBonus == WeaponHeroType::Bomb && !bombGotten;
  if (bombGotten && activeBombNum < playerBomb.size()) StartRoutine(GetBomb());
}

void Enemy::SetShield(bool up) {
  shieldIsActive = up && shieldObject;
  SetVisible(shieldObject, shieldIsActive);
}

// Depth 0 is the resting shape and 1 the full squash; 0.5 gives a height midway between 1.12 and
// the tuned scale, and half the tuned shift. All kinds take these two values from `simpleEnemy`.
void Enemy::Squash(float depth) {
  const EnemyData& data = stage.data->simpleEnemy;
  enemySkin->SetLocalScale({kSkinScale, glm::mix(kSkinScale, data.finalScaleCoefficent, depth), kSkinScale});
  enemySkin->SetLocalPosition({0, data.finalPositionCoefficent * depth, -0.5f});
}

void Enemy::BeginJump() {
  // Ground contact is reported again while the enemy stands, so the handle keeps a second jump
  // from starting before the first has ended.
  if (!jumping) jumping = StartRoutine(StartJumping());
}

// Squashes for half of the delay, pushes off, and stretches back after the push: with a
// `jumpDelay` of 0.4 the push comes after 0.2 seconds. Landing also ends the axe's attack.
Routine Enemy::StartJumping() {
  isAttacking = false;
  previousSpeedY = 0;
  const float half = kind->jumpDelay / 2;
  co_await Over(half, [this](float progress, float) { Squash(progress); });
  Jump();
  co_await Over(half, [this](float progress, float) { Squash(1 - progress); });
}

void Enemy::Jump() {
  // With `smallJumpsBeforeBig` at 2, two hops get 40% of the force with the shield up, and the
  // third gets all of it, lowers the shield and starts the count again.
  if (currentSmallJumps < kind->smallJumpsBeforeBig) {
    ++currentSmallJumps;
    body->velocity.y += kind->jumpForce / 2.5f;
    return SetShield(true);
  }
  currentSmallJumps = 0;
  body->velocity.y += kind->jumpForce;
  if (shieldObject) shieldDeactivator = StartRoutine(DeactivateShield());
}

// While this runs, the ground that it is just leaving does not raise the shield again.
Routine Enemy::DeactivateShield() {
  co_await EndOfFrame();
  SetShield(false);
  co_await Seconds(0.1);
}

// The caller passes half of `attackLenght`, so with 0.8 the time is 0.4 and a quarter 0.1: the axe
// turns by 35 of the 140 degrees in 0.1 seconds, stays there for 0.8 with its tracer, and turns
// back in 0.1.
Routine Enemy::AxeRotation(float rotationTime, float finalAngle) {
  // The axe goes a quarter of the way, and back.
  const float quarter = rotationTime / 4;
  const auto turn = [&](float share) { axeObject->SetLocalEuler({0, 0, share * finalAngle / 4}); };
  SetVisible(tracerAxe, true);
  co_await Over(quarter, [&](float progress, float) { turn(progress); });
  co_await Seconds(quarter * 8);
  SetVisible(tracerAxe, false);
  co_await Over(quarter, [&](float progress, float) { turn(1 - progress); });
}

Routine Enemy::GetBomb() {
  const MeeleWeaponsData data = stage.data->meeleWeapons;
  playerBomb[activeBombNum++]->SetActive(true);
  co_await Seconds(data.bombExplosionDelay);

  const Vec3 center = Owner()->Position();
  for (SceneObject* bomb : playerBomb) bomb->SetActive(false);
  PlayEffect(stage.level->explosion, center);
  Play(SoundType::BombExplosion);
  // This enemy can be in the list too. It is skipped, as a fling from its own place would zero its
  // velocity, and takes its damage once after the loop.
  for (Enemy* enemy : Within(center, data.bombExplosionRadius)) {
    if (enemy == this) continue;
    enemy->Fling(center, 7);
    enemy->GetDamage(10);
  }
  GetDamage(10);
  EnemyBomb::SetOffWithin(center, data.bombExplosionRadius);
  AchievementManager::IncrementAchievement(AchievementType::BombEnemies);
}

void Enemy::OnHitByThrowingWeapon() {
  if (shieldIsActive) return;
  if (health == 1) {
    Tumble(-1440, -360);
    body->velocity += Vec2(0.5f, 3);
  }
  GetDamage(1);
}

void Enemy::GetDamage(int damage) {
  stage.level->SpawnBlood(Owner()->Position());
  health -= damage;
  if (health <= 0) Die(false);
}

void Enemy::Tumble(float leastSpin, float mostSpin) {
  // A frozen body would not turn; `OnEnabled` freezes it again.
  body->freezeRotation = false;
  body->angularVelocity = Random::Range(leastSpin, mostSpin);
}

void Enemy::Die(bool byDethZone) {
  if (isDead) return;
  GameController* game = stage.game;
  LevelController* level = stage.level;
  game->OnPlayerKilledSomebody(Owner()->Position().x);
  isDead = true;
  enemySkin->GetComponent<Collider2D>()->isTrigger = true;
  if (!byDethZone) enemySprite->sprite = level->seasonId != 0 ? deathSprite2 : deathSprite;
  level->SpawnCollectedCoins(CoinSource::Enemy, Owner()->Position());

  if (emotionObject) {
    // Its last word stays where it died.
    emotionObject->SetActive(false);
    emotionObject->SetParent(level->Owner());
    Destroy(emotionObject, kBubbleTime);
  }
  AskForEmotion(EnemyEmotionType::EnemyDeath, 15);
  game->AddDeath();
  Play(deathSound);
  AchievementManager::IncrementAchievement(AchievementType::KillEnemies);
  // Ends a pending jump, axe swing or stuck bomb. It must precede `Blink`, or it would stop that
  // as well.
  StopAllRoutines();
  StartRoutine(Blink());
}

// Six steps of 0.15 seconds make 0.9, lit on the odd ones. Without a bloom sprite the loop is
// skipped and the enemy leaves at once.
Routine Enemy::Blink() {
  for (int step = 0; bloomSprite && step < 6; ++step) {
    bloomSprite->color.a = step % 2 == 1 ? 0.8f : 0;
    co_await Seconds(0.15);
  }
  Leave();
}

void Enemy::OnPlayerKilledMate(float deathPosition) {
  if (!isDead && std::abs(Owner()->Position().x - deathPosition) < 5)
    AskForEmotion(EnemyEmotionType::NearDeath, 40);
}

void Enemy::AskForEmotion(EnemyEmotionType emotion, int posibilityPercent) {
  if (stage.hero->IsDead()) return;
  // A failed roll also hides a bubble that is still showing. A shown one is destroyed after 1.5
  // seconds, and later calls find no object and return.
  const bool shown = RandomInt(0, 99) <= posibilityPercent;
  if (!emotionObject) return;
  emotionObject->SetActive(shown);
  if (!shown) return;
  // `at` throws for an emotion that the map lacks, so a template with a bubble needs sprites for
  // each emotion asked for.
  emotionSingle->sprite = RandomElement(emotionHolders.at(emotion));
  Destroy(emotionObject, kBubbleTime);
}

}  // namespace Qavo::Hero

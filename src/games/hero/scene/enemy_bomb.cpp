/*
 * Blows up a bomb when something strikes it, when its zone has counted down, or when another
 * explosion reaches it. These ways meet in `Explode`, which takes effect once per bomb, hurts the
 * hero and the enemies in range, and passes the blast on to other bombs. The zone is a child
 * object that watches for the hero and blinks until it calls back to its bomb.
 */
#include "games/hero/scene/enemy_bomb.h"

#include "engine/render/sprite.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/enemy.h"
#include "games/hero/scene/games_service.h"
#include "games/hero/scene/player.h"
#include "games/hero/scene/sound_controller.h"
#include "ui/ui_base.h"

namespace Qavo::Hero {

namespace {

constexpr float kBlastSpeed = 50;  // units a second

}  // namespace

void EnemyBomb::Describe(Fields<EnemyBomb>& fields) { fields.Optional("explosion", &EnemyBomb::explosion); }

void EnemyBomb::SetOffWithin(Vec3 center, float radius) {
  for (EnemyBomb* bomb : Scene::FindComponents<EnemyBomb>()) {
    const float distance = glm::distance(bomb->Owner()->Position(), center);
    // The blast travels outward: a bomb 5 units away follows 0.1 seconds later.
    if (bomb->Enabled() && distance < radius) bomb->CallExplode(distance / kBlastSpeed);
  }
}

const BombEnemyData& EnemyBomb::Tuning() const { return stage.data->bombEnemy; }

EnemyBombExplosionZoneController* EnemyBomb::Zone() const {
  return GetComponentInChildren<EnemyBombExplosionZoneController>();
}

void EnemyBomb::OnCollisionEnter(const Collision2D& collision) {
  const SceneObject* met = collision.other.Owner();
  if (met->tag == "Chest" || met->tag == "ThrowingWeapon" ||
      (met->tag == "Enemy" && met->name != "EnemyBomb"))
    Explode();
  if (met->tag != "Player" || collision.contacts.empty()) return;

  Player* hero = stage.hero;
  if (hero->currentBonus == WeaponHeroType::Shield) {
    Explode();
  } else if (Zone()) {
    Zone()->StartCountdown();
  }
  if (const Vec2 normal = collision.contacts.front().normal; normal.x > 0 && normal.y == 0)
    hero->OnHitEnemyInFront(true);
}

void EnemyBomb::OnTriggerEnter(Collider2D& other) {
  if (other.Owner()->tag == "ThrowingWeapon" || other.Owner()->tag == "Mill") Explode();
}

void EnemyBomb::CallExplode(float delay) {
  // Does not set the flag itself, so several delayed calls may wait; `Explode` lets the first
  // through.
  if (!isExploding) After(delay, [this] { Explode(); });
}

void EnemyBomb::Explode() {
  // Set before the blast spreads, since `SetOffWithin` finds this bomb too, and its neighbours
  // send their blasts back.
  if (std::exchange(isExploding, true)) return;
  if (auto* zone = Zone()) {
    SetVisible(zone->bombBloomSprite, false);
    SetVisible(zone, false);
  }
  const Vec3 center = Owner()->Position();
  const float radius = Tuning().bombExplosionRadius;
  if (glm::distance(stage.hero->Owner()->Position(), center) < radius) HitPlayer();
  for (Enemy* enemy : Enemy::Within(center, radius)) {
    enemy->Fling(center, 10);
    enemy->GetDamage(1);
  }
  SetOffWithin(center, radius);

  // The object outlives its blast by the time that `PlayEffect` returns, so its collider and look
  // are turned off now.
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
  if (auto* look = GetComponent<SpriteRenderer>()) look->SetEnabled(false);
  Destroy(Owner(), PlayEffect(explosion, center + Vec3(0, 3, 0)));
  Play(SoundType::BombExplosion);
  Vibrate(100);
}

void EnemyBomb::HitPlayer() const {
  Player* hero = stage.hero;
  // The shield covers the right side alone: with the hero at x 3 and the bomb at 5 he loses the
  // shield, while at x 6 he is hit in spite of it.
  const bool facesIt = hero->Owner()->Position().x <= Owner()->Position().x;
  if (hero->currentBonus != WeaponHeroType::Shield || !facesIt) return hero->OnHitByBombExplosion();
  AchievementManager::IncrementAchievement(GoogleData::kBaldheaded);
  hero->ApplyBonus(WeaponHeroType::None, false);
}

void EnemyBombExplosionZoneController::Describe(Fields<EnemyBombExplosionZoneController>& fields) {
  fields.Required("bomb", &EnemyBombExplosionZoneController::bomb)
      .Required("bombBloomSprite", &EnemyBombExplosionZoneController::bombBloomSprite)
      .Required("commonRenderer", &EnemyBombExplosionZoneController::commonRenderer)
      .Required("activatedView", &EnemyBombExplosionZoneController::activatedView);
}

void EnemyBombExplosionZoneController::OnTriggerEnter(Collider2D& other) {
  if (other.Owner()->tag != "Player") return;
  Log::Info("{}", activatedView->AssetName());
  StartCountdown();
}

void EnemyBombExplosionZoneController::StartCountdown() {
  if (countdown) return;
  commonRenderer->sprite = activatedView;
  countdown = StartRoutine(ExplosionController());
}

Routine EnemyBombExplosionZoneController::ExplosionController() {
  const float delay = bomb->Tuning().bombExplosionDelay;
  // With a delay of 1 the waits are 0.4, 0.33, 0.27 and 0.22, so the bomb goes off after about
  // 1.22 seconds. All waits together stay below 0.4 / 0.18, about 2.2 seconds, so the tuned delay
  // must be less than that for the loop to end.
  for (float elapsed = 0, step = 0.4f; elapsed < delay; elapsed += step, step *= 0.82f) {
    bombBloomSprite->color.a = bombBloomSprite->color.a != 0 ? 0 : 0.8f;
    co_await Seconds(step);
  }
  bomb->CallExplode(0);
}

}  // namespace Qavo::Hero

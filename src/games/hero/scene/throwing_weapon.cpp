/*
 * Drives a thrown arrow or axe from launch to its end. Initialize sets speed, allowed hits and a
 * lifetime timer, and must run before hits count. Each enemy met is told of the hit; the axe then
 * spends one of its hits, while the arrow drops its physics and rides along on the enemy.
 */
#include "games/hero/scene/throwing_weapon.h"

#include "games/hero/scene/enemy.h"
#include "games/hero/scene/game_data.h"
#include "games/hero/scene/games_service.h"
#include "ui/ui_base.h"

namespace Qavo::Hero {

void ThrowingWeapon::Describe(Fields<ThrowingWeapon>& fields) {
  fields.Optional("tracer", &ThrowingWeapon::tracer);
}

void ThrowingWeapon::Initialize(WeaponHeroType type, float carried, const ThrowingWeaponsData& data) {
  currentType = type;
  auto* body = GetComponent<Rigidbody2D>();
  float speed = 0;
  if (type == WeaponHeroType::Bow) {
    speed = data.arrowSpeed;
    penetrationRate = data.arrowPenetrationRate;
  } else if (type == WeaponHeroType::Axe) {
    speed = data.axeSpeed;
    penetrationRate = data.axePenetrationRate;
    body->angularVelocity = data.axeRotationSpeed;
  } else {
    Log::Error("not throwable weapon selected: {}", type);
  }
  // The axe lives 0.3 seconds and anything else 0.5, unless a hit ends the flight sooner.
  destroyer = After(type == WeaponHeroType::Axe ? 0.3 : 0.5, [this] { Destroy(Owner()); });
  body->velocity = {speed + carried, 0};
}

void ThrowingWeapon::OnTriggerEnter(Collider2D& other) {
  Enemy* enemy = other.Owner()->tag == "Enemy" ? other.GetComponentInParents<Enemy>() : nullptr;
  // An axe doomed by its last hit must not strike another enemy it touches before it is gone.
  if (!enemy || !destroyer || Owner()->Doomed()) return;
  enemy->OnHitByThrowingWeapon();
  if (currentType == WeaponHeroType::Axe) {
    AchievementManager::IncrementAchievement(AchievementType::AxeEnemies);
    // With a rate of 2, the first hit leaves 1 and the axe flies on; the second leaves 0 and
    // destroys it.
    if (--penetrationRate <= 0) Destroy(Owner());
  } else {
    AchievementManager::IncrementAchievement(AchievementType::BowEnemies);
    StickIn(*other.Owner());
  }
}

void ThrowingWeapon::StickIn(SceneObject& target) {
  stuck = true;
  SetVisible(tracer, false);
  // Without this the timer would still remove the arrow from the enemy half a second after the
  // shot.
  destroyer.Stop();
  auto* body = GetComponent<Rigidbody2D>();
  body->velocity = Vec2(0);
  Destroy(body);
  Destroy(GetComponent<BoxCollider2D>());
  Owner()->SetPosition(Owner()->Position() + Vec3(0, 0, 0.3f));
  Owner()->SetParent(&target);
}

}  // namespace Qavo::Hero

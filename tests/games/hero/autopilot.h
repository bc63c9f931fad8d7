#pragma once

#include "games/hero/data/references.h"
#include "games/hero/scene/enemy.h"
#include "games/hero/scene/land.h"
#include "games/hero/scene/player.h"

namespace Qavo::Hero {

// The upper edges of all land, from left to right.
inline std::vector<Area> Surfaces() {
  std::vector<Area> surfaces;
  for (const Land* land : Scene::FindComponents<Land>()) {
    const Vec3 at = land->Owner()->Position();
    surfaces.push_back({at.x - land->Length() / 2, at.y, land->Length(), 0});
  }
  std::ranges::sort(surfaces, {}, &Area::x);
  return surfaces;
}

// Whether a careful player who sees the screen would tap now.
inline bool ShouldTap() {
  constexpr float kDash = 3.4f, kHalfHeight = 1.1f;
  const Player* hero = Player::Instance();
  const Vec2 at = hero->body->Position();
  const float feet = at.y - kHalfHeight;
  if (std::abs(hero->body->velocity.x) > 5 || hero->currentPower < 20) return false;

  std::optional<Area> below, next;
  for (const Area& surface : Surfaces()) {
    if (at.x > surface.x - 0.5f && at.x < surface.Max().x + 0.5f && feet > surface.y - 0.3f) below = surface;
    if (!next && surface.Max().x + 0.5f > at.x + kDash) next = surface;
  }
  if (!below) return true;
  const float height = feet - below->y;
  const bool high = height > 2.1f, low = height < 0.8f;

  for (const Mill* mill : Scene::FindComponents<Mill>()) {
    const float ahead = mill->Owner()->Position().x - at.x;
    if (mill->Enabled() && ahead > -5.5f && ahead < 5.8f + kDash)
      return (low && hero->currentPower > 80) || ahead < 5.8f;
  }
  for (const Enemy* enemy : Enemy::Within({at, 0}, 9)) {
    const Vec2 to = enemy->body->Position() - at;
    if (enemy->isDead || to.x < -3.5f || to.x > kDash + 3.5f) continue;
    if (enemy->type == EnemyType::Bomb) return (high && hero->currentPower > 60) || to.x < 2.5f;
    if (to.x < -2) continue;
    if (to.x < 1.6f) return to.y > -1 || enemy->type == EnemyType::Axe;
    if (enemy->type == EnemyType::Axe && std::abs(enemy->body->velocity.y) > 1) return false;
    if (enemy->isAttacking || to.y > 0.8f || enemy->body->velocity.y > 5) return false;
  }
  const bool leaves = at.x + kDash > below->Max().x + 0.5f;
  return hero->currentPower > 60 && (!leaves || high || (next && feet > next->y + 1.5f));
}

inline const ReferencePlayerHero& Tuning() {
  return *GetRef<ReferencePlayerHero>(ReferenceType::Players, kPlayerId);
}

// Whether a player who means to drop into the next gap that he can still reach would tap now. He goes up
// in whole dashes, and taps again in mid-dash once a dash from there ends with nothing under him. A dash
// in mid-dash starts afresh from where he is.
inline bool ShouldTapToFall() {
  constexpr float kMargin = 0.1f;
  const Player* hero = Player::Instance();
  const float halfWidth = hero->GetComponent<BoxCollider2D>()->size.x / 2;
  const float x = hero->body->Position().x, end = x + Tuning().jumpSpeed * Tuning().jumpMovementDuration;
  const auto surfaces = Surfaces();
  const auto under = [&](const Area& surface) {
    return x + halfWidth > surface.x && x - halfWidth < surface.Max().x;
  };
  if (std::ranges::none_of(surfaces, under) || hero->currentPower <= Tuning().powerCostPerOneMove)
    return false;
  for (size_t i = 0; i < surfaces.size(); ++i) {
    // Where his middle may stop for him to fall, beyond this surface.
    const float from = surfaces[i].Max().x + halfWidth + kMargin;
    const float to = i + 1 < surfaces.size() ? surfaces[i + 1].x - halfWidth - kMargin : from + 1;
    if (from > to || end > to) continue;
    return end >= from || hero->body->velocity.x == 0;
  }
  return false;
}

}  // namespace Qavo::Hero

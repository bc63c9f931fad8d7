/*
 * Chooses what a crowd's bot walks towards next and queues the walk as a follow action. Search
 * decides between a spawn point, a neutral unit and a smaller crowd, and GetNeutral and GetEnemy
 * look for the last two in widening spheres around the unit. A chosen crowd is kept in
 * playerCrowdTarget and watched through its OnChange, so OnChangePlayer can call off the hunt when
 * the prey dies or is no longer smaller. Watch is what sets that handle, which keeps it and the
 * subscription in step.
 */
#include "games/crowd/round/ai_torvins.h"

#include "battle/spawns/respawn_controller.h"
#include "core/helpers/random_helpers.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "games/crowd/round/crowd_layers.h"
#include "games/crowd/round/player_crowd.h"

namespace Qavo::Crowd {
namespace {

// Seconds before a bot thinks again.
constexpr float kStroll = 5, kWander = 10, kChase = 13;
// A leader that waits for a larger crowd than this before it hunts also idles half of its time away.
constexpr int kIdlerAgression = 200;
constexpr int kNeutralRings = 19, kEnemyRings = 9;
constexpr float kEnemyRing = 30;

using Sighted = std::array<Handle<Collider>, 8>;

}  // namespace

bool AITorvins::Search(bool enemy) {
  if (neutral) {
    SceneObject* point = RandomElement(spawns);
    if (point) AddAction(AIStatus::Calmness, ActionsFactory::CreateFollow(point, this, kStroll));
    return point != nullptr;
  }
  if (enemy || agressionCount <= kIdlerAgression || Random::Fraction() <= 0.5f) {
    PController* target = enemy ? GetEnemy() : nullptr;
    // Stays true unless prey was found, so gathering or a failed hunt leaves it set and a
    // successful hunt clears it.
    findEnemy = !target;
    if (!target) target = GetNeutral();
    if (target) {
      AddAction(AIStatus::Calmness, ActionsFactory::CreateFollow(target, this, kChase));
      return true;
    }
  }
  GetRandomSpawn();
  return true;
}

PController* AITorvins::GetNeutral() {
  SetAttackDistance(7);
  const LayerMask mask = LayerMask::Of({"Neutral"});
  Sighted sighted;
  for (int ring = 1; ring <= kNeutralRings; ++ring) {
    const int found = Physics::OverlapSphere(unit->Position(), searchDistance * ring, sighted, mask);
    // Any hit of the first ring that has one will do, so the pick is near but not necessarily the
    // nearest.
    if (found > 0) return sighted[Random::Range(0, found)]->GetComponentInParents<PController>();
  }
  return nullptr;
}

PController* AITorvins::GetEnemy() {
  const LayerMask mask = LayerMask::Of({"ActionSphere"});
  Sighted sighted;
  for (int ring = 1; ring <= kEnemyRings; ++ring) {
    const int found = Physics::OverlapSphere(unit->Position(), kEnemyRing * ring, sighted, mask);
    for (const Collider* sphere : std::span(sighted).first(found)) {
      auto* crowd = sphere->GetComponentInParents<PlayerCrowd>();
      // Prey must be strictly smaller: a crowd of 12 goes after 11 but not after another 12.
      if (!crowd || crowd == Player() || crowd->isDead || crowd->Count() >= Player()->Count()) continue;
      Watch(crowd);
      SetAttackDistance(0);
      return crowd->controller;
    }
  }
  Watch(nullptr);
  return nullptr;
}

void AITorvins::GetRandomSpawn() {
  SceneObject* point = Instance<IRespawnController>()->GetPoint(kNeutralTeam, 2);
  AddAction(AIStatus::Calmness, ActionsFactory::CreateFollow(point, this, kWander));
}

void AITorvins::Watch(PlayerCrowd* prey) {
  // The old prey has to be left before the handle is overwritten, or its OnChange would go on
  // calling this bot.
  if (playerCrowdTarget) playerCrowdTarget->OnChange.Remove(this);
  playerCrowdTarget = prey;
  if (prey) prey->OnChange.Add(this, &AITorvins::OnChangePlayer);
}

void AITorvins::OnChangePlayer() {
  if (!playerCrowdTarget || !Player()) return;
  if (!playerCrowdTarget->isDead && playerCrowdTarget->Count() < Player()->Count()) return;
  Watch(nullptr);
  // A hunter that has been killed is somebody's follower by now, and must stay one.
  if (!main) return;
  ClearActions();
  AddAction(AIStatus::Calmness, ActionsFactory::CreateSearch(false, 0.01f, this));
}

}  // namespace Qavo::Crowd

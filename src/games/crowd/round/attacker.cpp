/*
 * Turns what a unit's trigger sphere touches into damage to a prop, an attack on another unit, or
 * a pick-up. OnTriggerEnter sorts the contact by the flags of its ColliderInfo and acts for the
 * crowd behind recruiter, so a unit without one does nothing. Attack hands the touched unit to
 * that recruiter and starts the cooldown.
 */
#include "games/crowd/round/attacker.h"

#include "battle/combat/crashable_object.h"
#include "engine/physics3d/collider.h"
#include "games/crowd/round/field_bonuses.h"
#include "games/crowd/round/player_crowd.h"
#include "games/crowd/round/recruiter.h"
#include "games/crowd/round/unit_gift.h"

namespace Qavo::Crowd {

void Attacker::OnCreated() { pController = GetComponentInParents<PController>(); }

void Attacker::OnTriggerEnter(Collider& collider) {
  // The cooldown holds back props and pick-ups too: after an attack at 10.0 s nothing counts until
  // 10.2 s.
  if (!recruiter || Time::Now() - delayTime < kCooldown) return;
  ColliderInfo* other = container->GetInfo(&collider);
  if (!other) return;
  if (other->isCrash) return Crash(*other);
  if (!other->isGift && !other->isBonus) return Attack(*other);

  if (const AI* brain = pController->GetAI(); brain && !brain->main) return;
  PlayerCrowd& crowd = *recruiter->player;
  if (other->gift) {
    static_cast<UnitGift&>(*other->gift).Get(pController->IsMine(), crowd);
    crowd.IncrementStat("gift", 1);
  } else if (other->bonus) {
    static_cast<BonusCrowd&>(*other->bonus).Get(crowd);
  }
}

void Attacker::Crash(ColliderInfo& prop) {
  PlayerCrowd& crowd = *recruiter->player;
  const float hp = prop.crashable->HP();
  // The crowd must outnumber the prop's hit points: 30 of them take at least 31 units.
  if (hp >= static_cast<float>(crowd.Count())) return;
  if (prop.crashable->GetDamage(-1, hp / 10, Owner()->Position()) && prop.isCar)
    crowd.IncrementStat("car", 1);
}

void Attacker::Attack(ColliderInfo& unit) {
  if (unit.pController.Get() == recruiter->pController.Get()) return;
  // Two units without a leader count as one side, so a leader's own touch spares neutrals and bot leaders.
  if (const AI* brain = unit.GetAI(); brain && brain->Owner() == leader) return;
  // A unit with a crowd of its own can be taken only once nobody else is left in it.
  if (unit.player && unit.player->Count() > 1) return;
  delayTime = Time::Now();
  recruiter->SetMine(&unit, true);
}

}  // namespace Qavo::Crowd

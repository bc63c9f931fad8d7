/*
 * Holds the ways of turning a hit's settings into damage. One hands the damage to the unit's
 * Damage, two lower the shared hit points directly, and one only reports to the match master. The
 * owner must call Init before anything else, as every path uses hpSystem. Death and respawn go
 * back to the owner, which handles the layer, messages and timer.
 */
#include "battle/combat/hp_processors.h"

#include "battle/combat/hit_points_system.h"
#include "battle/match/match_services.h"
#include "core/settings/settings.h"
#include "core/types/effect_target.h"
#include "engine/physics3d/collider.h"
#include "ui/hub.h"

namespace Qavo {

namespace {

float DrawDamage(const Settings& parameters) { return parameters[SettingName::Damage]->RandomValue(); }

}  // namespace

void HPSystemProcessor::Init(HitPointsSystem* owner) {
  hpSystem = owner;
  // Shares the unit's own number, so a change here is a change there. It is null if the unit has
  // no settings yet.
  hitPoints = owner->HitPoints();
}

void HPSystemProcessor::Process(int, Collider*, const Settings&, int) { Log::Error("Process!"); }

void HPSystemProcessor::Die(int performerId, ColliderType colliderType) {
  // Set before the owner is told, so that a hit caused by the death messages is no longer hostile.
  isDestroyed = true;
  hpSystem->Die(performerId, colliderType);
}

void HPSystemProcessor::Respawn() {
  isDestroyed = false;
  // The refill must come before RespawnComplete, which sends the hit points to the HUD.
  if (hitPoints) hitPoints->Refresh();
  hpSystem->RespawnComplete();
}

ColliderType HPSystemProcessor::ZoneOf(const Collider* collider) const {
  // A sphere means the head and any other shape the body. The multiplier is found separately,
  // through MultiplierOf.
  if (collider)
    return dynamic_cast<const SphereCollider*>(collider) ? ColliderType::Head : ColliderType::Body;
  Log::Error("{0} collider is null!", hpSystem->Name());
  return ColliderType::None;
}

bool HPSystemProcessor::IsHostile(int team) const {
  // A unit without a net player is in team 0, so hits from team 0 do not hurt it here.
  return hitPoints && !isDestroyed && team != hpSystem->Team();
}

// Needs hit points to be set; callers make sure of it with IsHostile. A death from here carries no
// zone, so it never counts as a headshot.
void HPSystemProcessor::Apply(int performerId, float damage) {
  hitPoints->current -= damage;
  Log::Warning("{0} process '{1}'! HP: '{2}'", hpSystem->Name(), damage, hitPoints->ToString());
  if (hitPoints->current <= 0) Die(performerId, ColliderType::None);
}

void SimpleHPSystemProcessor::Process(int performerId, Collider* collider, const Settings& parameters,
                                      int team) {
  HPSystemProcessor::Process(performerId, collider, parameters, team);
  // The draw loses its fraction before the multiplier: 13.7 on a "Hand" is 13 times 0.5, or 6.5.
  hpSystem->Damage(performerId, ZoneOf(collider),
                   std::trunc(DrawDamage(parameters)) * hpSystem->MultiplierOf(collider));
}

void LocalHPSystemProcessor::Process(int performerId, Collider* collider, const Settings& parameters,
                                     int team) {
  HPSystemProcessor::Process(performerId, collider, parameters, team);
  if (!IsHostile(team)) return;
  // With 30 points left, a draw of 12 on a "Head" makes 120 and is cut to 30, so the messages show
  // what was really lost.
  const float damage =
      std::min(std::trunc(DrawDamage(parameters)) * hpSystem->MultiplierOf(collider), hitPoints->current);
  // Both messages go out before Apply, which may kill the unit, so Hit precedes Destroy.
  hpSystem->Event(Message::Hit, {HitType::None, damage});
  Hub::Send(Message::Hit, {damage, hpSystem->Owner()->Position(), hpSystem->Owner(), ZoneOf(collider)});
  Apply(performerId, damage);
}

void MyHPSystemProcessor::Process(int performerId, Collider*, const Settings& parameters, int team) {
  if (!IsHostile(team)) return;
  // Not cut to what is left, so the Hit message can show more than the unit had.
  const float damage = std::trunc(parameters[SettingName::Damage]->current);
  hpSystem->Event(Message::Hit, {HitType::None, damage});
  Apply(performerId, damage);
}

void RemoteHPSystemProcessor::Process(int performerId, Collider* collider, const Settings& parameters,
                                      int team) {
  Log::Warning("{0} process: collider: {1}; parameters: {2}; performer: {3}; team: {4}", hpSystem->Name(),
               collider ? collider->Owner()->name : "NULL", parameters.ToString(), performerId, team);
  if (!hitPoints) return;
  const ColliderType zone = ZoneOf(collider);
  // Unlike the other draws, this one keeps its fraction; only the achievement request below drops
  // it.
  const float damage =
      std::min(DrawDamage(parameters) * hpSystem->MultiplierOf(collider), hitPoints->current);
  auto* master = Instance<IMaster>();
  INetPlayer* performer = master ? master->GetPlayerByOwnerID(performerId) : nullptr;
  // Also the way out when there is no master, so the code below can use it unchecked.
  if (!performer) return Log::Error("{0} nwPlayer is null! PeformerId: {1}", hpSystem->Name(), performerId);

  if (damage > 0 && performer->IsMine()) {
    Registry::Reaction(StaticType::Statistics, Message::StatisticUpdate,
                       {StatisticParameter::Damage, damage, true});
    Registry::Reaction(StaticType::Statistics, Message::StatisticUpdate,
                       {StatisticParameter::Hits, 1.f, true});
    Hub::Send(Message::BattleAchieveRequest, {"iHit", static_cast<int>(damage)});
  }
  // A hit on a team-mate stops here unless the match allows team damage.
  if (!master->TeamDamage() && performer->TeamID() == hpSystem->Team())
    return Log::Error("{0} nwPlayer.TeamID == hpSystem.Team! Team: {1}", hpSystem->Name(), hpSystem->Team());
  hpSystem->Event(Message::Hit, {*hitPoints, performer->Transform()});
  // Only the device of the player who made the hit reports it; otherwise every device that
  // processes it would. The hit points are not touched here.
  if (performer->IsMine()) master->Damage(performerId, hpSystem->ViewID(), damage, zone);
}

}  // namespace Qavo

/*
 * Carries one unit through a match: it follows the weapon in hand, passes on shots and wounds, and
 * resets the unit for a new life. The switcher's change callback leads to TakeUp, which signs the
 * weapon with the unit's ID and team and subscribes to its messages, and OnFrame keeps its lock in
 * step with MayFight. Damage and Die go to the hit points, whose callback comes back through
 * OnDamaged; there the attacker is looked up by the ID the weapon was signed with. The master,
 * sync and hit points must be set before OnCreated runs.
 */
#include "battle/match/local/combatant.h"

#include "battle/animation/animation_types.h"
#include "battle/combat/distance_calculator.h"
#include "battle/combat/hit_points_system.h"
#include "battle/effects/effect_settings.h"
#include "battle/match/local/local_connector.h"
#include "battle/match/local/local_master.h"
#include "battle/weapons/weapon_behavior.h"
#include "battle/weapons/weapon_switcher.h"
#include "battle/weapons/weapons_loader.h"
#include "core/settings/settings.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "services/sounds/sound_settings.h"
#include "ui/game_state_handler.h"
#include "ui/hub.h"

namespace Qavo {

namespace {

constexpr size_t kWeaponsCarried = 2;

}  // namespace

void Combatant::OnCreated() {
  hitPoints->onDamaged.Add(this, &Combatant::OnDamaged);
  switcher = GetComponent<WeaponSwitcher>();
  if (!switcher) return;
  switcher->onChanged.Add(this, &Combatant::TakeUp);
  if (!switcher->Held()) return;
  // The weapon held at creation counts as issued for the secondary slot, so the first Arm of that
  // slot replaces it and a primary is added beside it.
  issued[WeaponSlot::Secondary] = switcher->Held()->Owner();
  TakeUp(switcher->Held());
}

bool Combatant::IsAlive() const { return hitPoints->IsAlive(); }

bool Combatant::MayFight() const {
  // In a menu the fire button is the player's pointer. What counts is the page shown, which the game state
  // handler follows: the page asked for stays Battle while Escape's menu is up. A game without the handler
  // has no such menu, and the page asked for serves.
  const auto* state = IsMine() ? Instance<IGameStateHandler>() : nullptr;
  // For other units the page plays no part, so bots go on fighting while the player has a menu
  // open.
  const bool inMenu = IsMine() && (state ? state->CurrentPage() : Hub::CurrentPage()) != Page::Battle;
  // Nobody fights while game time stands still.
  return master && master->CurrentPhase() == GamePhase::Game && IsAlive() && !inMenu && Time::Scale() > 0;
}

void Combatant::OnFrame() {
  if (weapon) weapon->locked = !MayFight();
  // Pushed forward in each frame out of play, the time stays at the last such frame once play
  // begins. A bot's mercy can be measured from it.
  if (!IsAlive() || (master && master->CurrentPhase() != GamePhase::Game)) inPlaySince = Time::Now();
}

void Combatant::TakeUp(WeaponBehavior* held) {
  // The weapon put away is dropped first, or its messages would still reach this unit.
  if (weapon) weapon->RemoveSubscriber(this);
  weapon = held;
  weapon->SetPerformerId(ID());
  weapon->SetTeam(sync->team);
  // OnFrame would set this a frame later at worst, and until then the weapon would keep the lock
  // its last holder left.
  weapon->locked = !MayFight();
  weapon->AddSubscriber(this);
  // A bot may have held it before.
  weapon->Weapon().aimOverride.reset();
}

void Combatant::Arm(WeaponSlot slot, std::string_view weaponName) {
  auto* loader = Instance<WeaponsLoader>();
  const SceneObject* model = loader && switcher ? loader->GetWeaponByName(weaponName) : nullptr;
  if (!model) return Log::Error("{} cannot be given the weapon '{}'", Description(), weaponName);

  const auto& carried = switcher->weapons;
  const auto old = std::ranges::find(carried, issued[slot].Get(), &Handle<SceneObject>::Get);
  // An empty issued handle gives null, which might match an empty entry among those carried, so
  // the handle is tested as well.
  const bool hasOld = issued[slot] && old != carried.end();
  // The old weapon is brought to hand first because the one to be replaced is read from the hand
  // below. If it is already the model asked for, this switch is all that happens.
  if (hasOld) switcher->SetCurrent(old - carried.begin());
  if (hasOld && issued[slot]->name == weaponName) return;

  // With one weapon carried and none issued for the slot, nothing is replaced and the new one is
  // added. With two carried and none issued, the one in hand makes room.
  SceneObject* replaced = weapon && (hasOld || carried.size() >= kWeaponsCarried) ? weapon->Owner() : nullptr;
  SceneObject* fresh = loader->InstantiateModel(model, switcher->WeaponPoint());
  loader->PrepareModelToSpawn(fresh);
  // The old weapon is destroyed after the new one has been accepted, so a refusal leaves the unit
  // armed as before.
  if (!switcher->GetWeapon(fresh, replaced != nullptr)) return DestroyNow(fresh);
  DestroyNow(replaced);
  issued[slot] = fresh;
}

void Combatant::Wear(const SceneObject* badgeTemplate) {
  badge = Instantiate(badgeTemplate, Owner());
  if (!badge) return;
  if (const auto* teams = Instance<ITeamManager>())
    for (MeshRenderer* renderer : badge->GetComponentsInChildren<MeshRenderer>())
      renderer->color = teams->GetColor(Team());
  // The colour above comes from Team(), the side shown, which may differ from the team in sync.
  Cue(EffectTarget::Wield);
}

void Combatant::Cue(EffectTarget occasion) {
  if (!badge) return;
  if (auto* sounds = badge->GetComponent<ISoundSettings>()) sounds->Play(occasion);
  if (auto* effects = badge->GetComponent<IEffectSettings>()) effects->Play(occasion, Chest());
}

void Combatant::Reaction(Message message, const Parameters&) {
  if (message == Message::WeaponUsed && IsMine()) {
    master->Count(StatisticParameter::Shots);
    Hub::Send(Message::Shot);
  } else if (message == Message::Destroy) {
    if (weapon) weapon->locked = true;
    // Played while the badge is still active, since the next step hides it until the respawn.
    Cue(EffectTarget::Destroy);
    if (badge) badge->SetActive(false);
  } else if (message == Message::ImpactApplied) {
    Event(Message::Hit, {*hitPoints->HitPoints()});
  } else if (message == Message::Respawn) {
    OnRespawn();
  }
}

// The hit points are already lowered here and may be below zero: a hit of 50 on 30 left gives -20,
// and 50 - 20 = 30 is counted. Any damage is reported, but only an enemy's hit sets the attacker
// and the time of the wound.
void Combatant::OnDamaged(int performerId, float damage, ColliderType zone) {
  Event(Message::Hit, {*hitPoints->HitPoints()});
  if (IsMine()) Cue(EffectTarget::UnWield);
  if (auto* body = GetComponent<IAnimatorHandler>(); body && IsAlive())
    body->Reaction(Message::AnimationRequest, {AnimationType::Hit});
  Combatant* performer = master ? master->Find(performerId) : nullptr;
  if (!performer || !master->AreEnemies(*this, *performer)) return;
  lastAttacker = performer;
  woundedAt = Time::Now();
  // What goes beyond the last hit point is not counted.
  if (performer->IsMine())
    performer->OnHitDealt(*this, damage + std::min(0.f, hitPoints->HitPoints()->current), zone);
}

void Combatant::OnHitDealt(const Combatant& victim, float damage, ColliderType zone) {
  master->Count(StatisticParameter::Hits);
  master->Count(StatisticParameter::Damage, damage);
  Hub::Send(Message::Hit, {damage, victim.Owner()->Position(), victim.Owner(), zone});
  // The achievement takes whole points: 34.7 is sent as 34.
  Hub::Send(Message::BattleAchieveRequest, {"iHit", static_cast<int>(damage)});
  Cue(victim.IsAlive() ? EffectTarget::Hit : EffectTarget::Kill);
}

// A new life starts clean: it comes in out of its enemies' sight, as at the start, and a shot of its last
// life no longer counts against the spare that bots give a newcomer.
void Combatant::OnRespawn() {
  ++respawns;
  lastAttacker = nullptr;
  woundedAt = -1;
  if (master)
    for (Combatant* other : master->Combatants())
      if (other->lastAttacker == this) other->lastAttacker = nullptr;
  if (auto* connector = Instance<LocalConnector>(StaticType::Connector)) {
    connector->Place(*this);
    // The camera turned to face the way of the point the unit first got.
    if (IsMine()) Registry::Reaction(StaticType::MainCamera, Message::Respawn);
  }
  if (weapon) {
    weapon->GetSettingsContainer()->GetSetting(SettingName::Ammunition)->Refresh();
    weapon->Refresh();
    weapon->SendMagazine();
  }
  // Must follow Place, so that the jump to the spawn point is not taken for distance covered.
  if (auto* odometer = GetComponent<DistanceCalculator>()) odometer->Rebase();
  if (IsMine()) master->Count(StatisticParameter::Respawns);
  if (badge) badge->SetActive(true);
  Cue(EffectTarget::Wield);
  Event(Message::Respawn);
}

// A team mate's hit is dropped unless the damage is marked as team damage. Damage from a source
// that is not in the match goes through.
void Combatant::Damage(const IDamageInfo& info) {
  const Combatant* source = master->Find(info.sourceId);
  if (info.TeamDamage() || !source || master->AreEnemies(*this, *source))
    hitPoints->Damage(info.sourceId, info.colliderType, info.damage);
}

// Takes just what is left above the minimum, so nothing goes beyond the last point. The ID -1
// belongs to no unit, as view IDs start at 1, and so nobody is credited.
void Combatant::Die() {
  if (IsAlive())
    hitPoints->Damage(-1, ColliderType::None, hitPoints->HitPoints()->current - hitPoints->HitPoints()->min);
}

SceneObject* Combatant::Pivot() const {
  SceneObject* head = Owner()->FindDeep("Head");
  return head ? head : Owner();
}

// With the player in team 0, each enemy is shown as 1 and each friend as 0, whatever their own
// teams. This keeps two colours even where units of one team are enemies.
int Combatant::Team() const {
  const Combatant* player = master ? master->Player() : nullptr;
  if (!player) return sync->team;
  return master->AreEnemies(*this, *player) ? 1 - player->sync->team : player->sync->team;
}

}  // namespace Qavo

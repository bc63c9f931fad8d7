#pragma once

#include "battle/combat/damage.h"
#include "battle/combat/highlighters.h"
#include "battle/control/net_player.h"
#include "core/types/effect_target.h"
#include "core/types/equipment_types.h"

namespace Qavo {

class HitPointsSystem;
class LocalMaster;
class WeaponBehavior;
class WeaponSwitcher;

// The identity of a unit in a match on one device.
class LocalSync : public Component, public Sender, public ISync {
 public:
  bool IsLocal() const override { return true; }
  bool IsMine() const override { return mine; }
  int ViewID() const override { return viewId; }
  std::string NickName() const override { return nickName; }
  int Team() const override { return team; }

  bool mine = false;
  int viewId = 0;
  std::string nickName;
  int team = 0;
};

// Ties an assembled unit into the match: signs its weapons, lets them fire only while it is alive and in
// play, and tells the HUD and the statistics of its shots and wounds.
class Combatant : public Component,
                  public Sender,
                  public IHitHandler,
                  public IDamageHandler,
                  public IHighlightable,
                  public IPlayerData {
 public:
  std::string Description() const override { return sync->nickName; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  bool IsMine() const { return sync->mine; }
  bool IsAlive() const;
  // Alive, and the match is being played.
  bool MayFight() const;
  // The middle of its body.
  Vec3 Chest() const { return Owner()->Position() + kUp * 1.05f; }
  // Puts that model of the Weapons bundle in its hand, in place of the one it last got for the slot.
  void Arm(WeaponSlot slot, std::string_view weaponName);
  // Hangs a copy of the template on it, whose meshes take its side's colour and whose sound and effect tables
  // play Wield (it appears), Destroy (it dies), and for the player Hit and Kill (dealt) and UnWield
  // (wounded).
  void Wear(const SceneObject* badgeTemplate);
  // Plays the badge's sound and effect of that occasion, at its chest.
  void Cue(EffectTarget occasion);

  void Damage(const IDamageInfo& info) override;
  void Die() override;
  int ID() const override { return sync->viewId; }
  IDamageHandler* DamageHandler() override { return this; }
  void Suicide() override { Die(); }

  std::string Label() const override { return sync->nickName; }
  SceneObject* Pivot() const override;
  // The side it is shown on: the player's, or the other for an enemy of any team.
  int Team() const override;
  bool IsOn() const override { return highlighted; }
  void On(Color) override { highlighted = true; }
  void Off() override { highlighted = false; }

  // Set these three before it is created.
  Handle<LocalMaster> master;
  Handle<LocalSync> sync;
  Handle<HitPointsSystem> hitPoints;

  Handle<WeaponBehavior> weapon;  // in hand
  Handle<Combatant> lastAttacker;
  double woundedAt = -1;   // when an enemy last hit it
  double inPlaySince = 0;  // since the game began or it respawned
  int frags = 0;
  int deaths = 0;
  int respawns = 0;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void TakeUp(WeaponBehavior* held);
  void OnDamaged(int performerId, float damage, ColliderType zone);
  void OnHitDealt(const Combatant& victim, float damage, ColliderType zone);
  void OnRespawn();

  Handle<WeaponSwitcher> switcher;
  std::map<WeaponSlot, Handle<SceneObject>> issued;
  Handle<SceneObject> badge;
  bool highlighted = false;
};

}  // namespace Qavo

#pragma once

#include "battle/control/net_player.h"
#include "battle/weapons/weapon_logic.h"
#include "core/settings/clamper.h"
#include "core/types/button_key.h"
#include "core/types/equipment_types.h"

namespace Qavo {

class ISoundSettings;
class ModelPoint;

// A weapon's face to the rest of the game: it takes the fire and reload buttons, and tells of each shot with
// EffectRequest [Shot, muzzle] and WeaponUsed. What a shot does is up to its logic.
class WeaponBehavior : public Component, public Sender, public IWeaponBehaviour, public ITeam {
 public:
  static void Describe(Fields<WeaponBehavior>& fields);
  std::string Description() const override { return Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Finds the muzzles ("use_point") and builds a fresh logic on the container's present settings.
  void Init(WeaponType kind, HitType hitType, IInventory* inventory);
  // Built on first use. Init and Start replace it, so do not keep it.
  WeaponLogic& Weapon();

  IWeaponData* WeaponData() const override { return weaponData.get(); }
  ISettingsContainer* GetSettingsContainer() override;
  int PerformerId() const override { return performerId; }
  void SetPerformerId(int id) override;
  int Team() const override { return team; }
  void SetTeam(int value) override;
  void AddSubscriber(ISubscriber* subscriber) override;
  void AddSubscriberToWeapon(ISubscriber* subscriber) override { Weapon().AddSubscriber(subscriber); }
  void Refresh() override;

  // A bare shot, if the weapon is ready.
  bool Use();
  void UseByNet() { Weapon().Use(); }
  // A shot with its sound and flash, if the weapon is ready. This is a bot's trigger.
  bool Fire();
  void Prepare();
  // Shows the ammunition on the HUD, unless it is another unit's.
  void SendMagazine();

  WeaponType type = WeaponType::Ray;
  ButtonKey keyShoot = ButtonKey::Fire1;
  ButtonMode mode = ButtonMode::Press;  // the one that fires; the others prepare
  HitType hit = HitType::Bullet;
  std::vector<Handle<SceneObject>> points;
  LayerMask mask;
  int shellId = -1;
  Handle<ModelPoint> modelPoint;
  WeaponSlot slot = WeaponSlot::None;  // if set, it becomes the profile's weapon of that slot
  bool autoShotEnabled = true;         // while zoomed, it fires by itself at a remote player
  Clamper autoShotTime{0, 1, 1};       // seconds on target until then

  bool autoShot = false;
  bool locked = false;  // it neither fires nor reloads
  Shared<IWeaponData> weaponData;

 private:
  void OnCreated() override;
  void OnEnabled() override { Weapon().UpdateTimer(); }
  void Start() override;
  void OnPhysicsStep() override;
  void OnDisabled() override;

  void TakeProfileWeapon();
  void BuildLogic(IInventory* inventory);
  void OnButton(ButtonKey key, ButtonMode pressed);

  Shared<WeaponLogic> weapon;
  int performerId = -1;
  int team = 0;
  Handle<ISoundSettings> soundSettings;
};

}  // namespace Qavo

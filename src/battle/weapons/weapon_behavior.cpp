/*
 * Passes buttons, targets and refreshes on to a replaceable WeaponLogic, and passes what that
 * logic reports on to sounds, animators, effects and the HUD. The logic is a copy of this
 * component's fields plus the container's settings, so BuildLogic makes a new one when these
 * change, and the new one takes over from the old. A shot goes from OnButton or OnPhysicsStep
 * through Fire and Use to the logic. The behaviour is itself a subscriber of its logic, and
 * Reaction handles both outside messages and the logic's own.
 */
#include "battle/weapons/weapon_behavior.h"

#include "battle/animation/animation_types.h"
#include "battle/combat/inventory.h"
#include "battle/control/unit_controller.h"
#include "battle/effects/effect_settings.h"
#include "battle/entities/entities_container.h"
#include "battle/entities/shooter_services.h"
#include "battle/models/model.h"
#include "battle/weapons/tracer.h"
#include "core/registry/scene_helpers.h"
#include "core/settings/settings.h"
#include "engine/physics3d/physics.h"
#include "services/sounds/sound_settings.h"
#include "ui/hub.h"
#include "ui/main_camera.h"

namespace Qavo {

void WeaponBehavior::Describe(Fields<WeaponBehavior>& fields) {
  fields.Optional("type", &WeaponBehavior::type)
      .Optional("keyShoot", &WeaponBehavior::keyShoot)
      .Optional("mode", &WeaponBehavior::mode)
      .Optional("hit", &WeaponBehavior::hit)
      .Optional("points", &WeaponBehavior::points)
      .Optional("mask", &WeaponBehavior::mask)
      .Optional("shellId", &WeaponBehavior::shellId)
      .Optional("modelPoint", &WeaponBehavior::modelPoint)
      .Optional("slot", &WeaponBehavior::slot)
      .Optional("autoShotEnabled", &WeaponBehavior::autoShotEnabled)
      .Optional("autoShotTime", &WeaponBehavior::autoShotTime);
}

void WeaponBehavior::OnCreated() {
  if (slot != WeaponSlot::None) TakeProfileWeapon();
  soundSettings = GetComponent<ISoundSettings>();
}

// Without the services, or without a weapon in that slot, the settings and the model stay as they
// are. The settings go into the container, where the next BuildLogic finds them.
void WeaponBehavior::TakeProfileWeapon() {
  auto* entities = Instance<IEntitiesContainer>();
  auto* profile = Instance<IProfile>();
  IWeaponEntity* chosen =
      entities && profile ? entities->GetWeaponByID(profile->GetWeaponIdInSlot(slot)) : nullptr;
  if (!chosen) return;
  GetSettingsContainer()->SetSettings(chosen->GetSettings());
  if (modelPoint) modelPoint->InstantiateModel(chosen);
}

void WeaponBehavior::Start() {
  // The logic may have been built earlier, on first use, by OnEnabled or a setter. It is built
  // again on the present settings and points, and keeps the inventory it had.
  BuildLogic(Weapon().inventory);
  AddSubscriberFromChildren<IAnimatorSubscriber>(this, this);
  AddSubscriberFromChildren<IEffectSettings>(this, this);
  SendMagazine();
}

void WeaponBehavior::OnDisabled() {
  Registry::RemoveSubscriber(StaticType::Input, this);
  // Or it would fire on by itself after a zoom that ended while it was put away.
  autoShot = false;
}

void WeaponBehavior::Init(WeaponType kind, HitType hitType, IInventory* inventory) {
  type = kind;
  hit = hitType;
  const std::vector<SceneObject*> muzzles = FindRecursivelyArray(Owner(), "use_point");
  points.assign(muzzles.begin(), muzzles.end());
  mask = LayerMask::Of({"Default", "Unit_Enemy", "RemotePlayer"});
  BuildLogic(inventory);
}

WeaponLogic& WeaponBehavior::Weapon() {
  if (!weapon) BuildLogic(nullptr);
  return *weapon;
}

void WeaponBehavior::BuildLogic(IInventory* inventory) {
  WeaponSetup setup{performerId, points, GetSettingsContainer()->GetSettings(), mask, hit, shellId,
                    inventory,   team};
  // The logic indexes its points and takes a remainder by their number, so there must be at least
  // one. The weapon's own object stands in for a missing muzzle.
  if (points.empty()) setup.points = {Owner()};
  // The new logic is made before the old one is given up, so a wrong type throws with the present
  // logic still in place.
  Shared<WeaponLogic> fresh = WeaponLogic::Create(type, std::move(setup));
  if (!fresh) throw std::invalid_argument(Owner()->name + " has no valid weapon type");
  const Shared<WeaponLogic> old = std::exchange(weapon, std::move(fresh));
  // The local pointer keeps the old logic alive while its subscribers and reload are taken over.
  // TakeOver does not carry onRay, so the tracer is connected again for each new logic.
  if (old) weapon->TakeOver(*old);
  if (auto* tracer = GetComponent<Tracer>()) weapon->onRay.Add(tracer, &Tracer::Show);
  weapon->Subscribe();
  weapon->AddSubscriber(this);
}

ISettingsContainer* WeaponBehavior::GetSettingsContainer() {
  return Owner()->GetOrAddComponent<SettingsContainer>();
}

void WeaponBehavior::SetPerformerId(int id) {
  // The id is kept twice: the logic's copy goes out with its shots, and this one goes into the
  // next logic that BuildLogic makes. SetTeam does the same.
  performerId = Weapon().performerId = id;
  Log::Info("{} set performer id {}", Owner()->name, id);
}

void WeaponBehavior::SetTeam(int value) { team = Weapon().team = value; }

void WeaponBehavior::AddSubscriber(ISubscriber* subscriber) {
  subscriber ? Sender::AddSubscriber(subscriber) : Log::Warning("Subscriber is null!!!");
}

void WeaponBehavior::Refresh() {
  Log::Info("{} Refresh!", Owner()->name);
  GetSettingsContainer()->GetSetting(SettingName::Cage)->Refresh();
  // This also stops a reload that is under way, which would otherwise still take cartridges from
  // the stock for a magazine just refreshed.
  Weapon().SetCooldown(false);
}

void WeaponBehavior::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::Button: return OnButton(parameters.Get<ButtonKey>(), parameters.Get<ButtonMode>());
    case Message::Targetting: return Weapon().SetTarget(parameters.Get<SceneObject>());
    case Message::UpdateAmmo:
    case Message::ImpactApplied: return SendMagazine();
    case Message::Zoom:
      if (autoShotEnabled) autoShot = parameters.Get<bool>();
      return;
    case Message::AnimationRequest: return Event(message, parameters);
    case Message::SoundRequest:
      if (soundSettings) soundSettings->Play(parameters.Get<EffectTarget>(), Owner()->Position());
      return;
    default: return;
  }
}

void WeaponBehavior::OnButton(ButtonKey key, ButtonMode pressed) {
  if (locked) return;
  if (key == keyShoot && pressed != mode) Prepare();
  if (key == keyShoot && pressed == mode && Fire()) {
    const float rate = Weapon().settings->Get(SettingName::RPM)->current;
    // The slower the weapon, the harder the kick: 100 rounds a minute give 2.5, while 600 would
    // give 0.42 and are raised to 0.75. It is sent here and not in Fire, so a bot's shot does not
    // shake the player's camera.
    Registry::Reaction(StaticType::MainCamera, Message::Recoil, {std::clamp(250 / rate, 0.75f, 3.f)});
    SendMagazine();
  }
  if (key == ButtonKey::Reload && pressed == ButtonMode::Down) Weapon().Reload();
}

bool WeaponBehavior::Use() {
  if (locked || !Weapon().CanUse()) return false;
  Weapon().Use();
  return true;
}

bool WeaponBehavior::Fire() {
  if (!Use()) return false;
  // The ray, melee and shell kinds step to the next muzzle before they shoot, so after Use this is
  // still the one that fired. The logic is fetched anew, since the hit may have replaced it.
  SceneObject* muzzle = Weapon().Point();
  if (soundSettings) soundSettings->Play(EffectTarget::Shot, muzzle->Position());
  Event(Message::EffectRequest, {EffectTarget::Shot, muzzle});
  Event(Message::WeaponUsed);
  return true;
}

void WeaponBehavior::Prepare() {
  if (!Weapon().CanUse()) return;
  Weapon().Prepare();
  Event(Message::WeaponPrepared);
}

void WeaponBehavior::SendMagazine() {
  auto* holder = GetComponentInParents<IUnitController>();
  // A weapon that is put away must not overwrite the numbers of the one in hand. One with no unit
  // above it counts as the player's own.
  if (!Owner()->Active() || (holder && !holder->IsMine())) return;
  const Settings& settings = *GetSettingsContainer()->GetSettings();
  Hub::Send(Message::ParameterChanged, {SettingName::Cage, settings[SettingName::Cage]->current,
                                        settings[SettingName::Ammunition]->current});
}

void WeaponBehavior::OnPhysicsStep() {
  // While the weapon is cooling down or between shots, the step ends here, and the time on target
  // neither runs nor starts over.
  auto* camera = autoShot && Weapon().CanUse() ? Instance<IMainCamera>() : nullptr;
  if (!camera) return;
  const Vec3 muzzle = weapon->points.front()->Position();
  const auto seen = Physics::Raycast({muzzle, Normalized(camera->PointFromCamera() - muzzle)},
                                     weapon->settings->Get(SettingName::Scope)->current, mask);
  if (!seen || Layers::Name(seen->collider->Owner()->Layer()) != "RemotePlayer") {
    // Losing the target, even for one step, starts the count again.
    autoShotTime.Refresh();
  } else if ((autoShotTime.current -= Time::Delta()) <= 0) {
    Log::Warning("{} SHOOT TO:{}", Owner()->name, seen->collider->Owner()->name);
    // It goes through the button's path, so a lock, recoil and the HUD work as for a shot by hand.
    // The timer is not refreshed, so it fires again as soon as CanUse allows while the target
    // stays in view.
    return OnButton(keyShoot, mode);
  }
  Hub::Send(Message::AutoShotTimer, {autoShotTime});
}

}  // namespace Qavo

/*
 * Takes weapons for a unit, keeps one in hand and hands input over when the hand changes.
 * GetWeapon asks Admit first, then PutAway releases the old weapon and TakeInHand equips the new
 * one; SetCurrent runs the last two steps for a weapon already listed. The wheel enters through
 * Reaction and ends in SetCurrent. The steps share `held`, which is empty between PutAway and
 * TakeInHand. A weapon taken before Start gets the player's controls there.
 */
#include "battle/weapons/weapon_switcher.h"

#include "battle/animation/animation_types.h"
#include "battle/assembly/weapon_initializer.h"
#include "battle/combat/inventory.h"
#include "battle/combat/pick_ups.h"
#include "battle/control/unit_controller.h"
#include "battle/weapons/weapon_behavior.h"
#include "battle/weapons/weapon_storage.h"
#include "core/registry/scene_helpers.h"
#include "engine/animation/animator.h"
#include "ui/hub.h"

namespace Qavo {

void WeaponSwitcher::Start() {
  Registry::AddSubscriber(StaticType::Input, this);
  // A unit gets its first weapon before it is made the player's.
  if (held && IsMine()) GiveControls();
}

void WeaponSwitcher::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::Axis || parameters.Get<Axis>() != Axis::Mouse_Scroll) return;
  if (const float wheel = parameters.Get<float>(); wheel != 0 && IsMine()) ChangeWeapon(wheel);
}

bool WeaponSwitcher::IsMine() const {
  auto* unitController = GetComponent<IUnitController>();
  if (!unitController) Log::Error("Unit Controller is NULL! {0}", Owner()->name);
  return unitController && unitController->IsMine();
}

IWeaponBehaviour* WeaponSwitcher::CurrentWeapon() const { return held; }

SceneObject* WeaponSwitcher::WeaponPoint() {
  if (!weaponPoint) weaponPoint = FindRecursively(Owner(), "WeaponContainer");
  return weaponPoint ? weaponPoint.Get() : Owner();
}

bool WeaponSwitcher::GetWeapon(SceneObject* weapon, bool dropCurrent) {
  // Taking the weapon already in hand is no drop; otherwise PutAway would detach and unlist it
  // just before it is taken up again.
  const bool drop = dropCurrent && held && held->Owner() != weapon;
  // Asked before the hand changes, so a refusal leaves the held weapon in use.
  if (!Admit(weapon, drop)) return false;
  PutAway(drop);
  SetParentEmpty(weapon, WeaponPoint());
  if (auto* pickUp = weapon->GetComponent<IPickUpItem>()) pickUp->PickUp();
  TakeInHand(weapon);
  return true;
}

// Lists the weapon, if the inventory agrees; with `drop` the inventory also lets go of the held one.
bool WeaponSwitcher::Admit(SceneObject* weapon, bool drop) {
  // Entries of destroyed weapons go first, so the list that the wheel steps through holds live
  // ones.
  std::erase_if(weapons, [](SceneObject* listed) { return !listed; });
  const bool listed = std::ranges::count(weapons, weapon, &Handle<SceneObject>::Get);
  auto* inventory = GetComponent<IInventory>();
  // A listed weapon is not offered to the inventory a second time; with `drop` the held item is
  // then simply let go below.
  auto* item = listed ? nullptr : weapon->GetComponent<IInventoryItem>();
  auto* heldItem = drop ? held->GetComponent<IInventoryItem>() : nullptr;
  if (inventory && item) {
    if (!(heldItem ? inventory->TryExchange(heldItem, item) : inventory->TrySetItem(item, false)))
      return false;
  } else if (inventory && heldItem) {
    inventory->DropItem(heldItem);
  }
  if (!listed) weapons.emplace_back(weapon);
  return true;
}

void WeaponSwitcher::PutAway(bool drop) {
  WeaponBehavior* old = std::exchange(held, nullptr);
  if (!old) return;
  // The on-screen fire button comes through the hub.
  Registry::RemoveSubscriber(StaticType::Input, old);
  Registry::RemoveSubscriber(StaticType::UI, old);
  old->autoShot = false;
  // A weapon that is kept stays listed and under its parent, merely inactive, so SetCurrent can
  // bring it back.
  if (!drop) return old->Owner()->SetActive(false);
  old->Owner()->SetParent(nullptr);
  // On its last holder's layer, its reach would stop bullets.
  SetLayer(old->Owner(), Layers::Index("Neutral"));
  old->RemoveSubscriber(GetComponent<IAnimatorHandler>());
  std::erase_if(weapons, [old](SceneObject* listed) { return listed == old->Owner(); });
}

void WeaponSwitcher::TakeInHand(SceneObject* weapon) {
  weapon->SetActive(true);
  auto* initializer = weapon->GetOrAddComponent<WeaponInitializer>();
  initializer->inventory = GetComponent<IInventory>();
  auto* storage = Instance<IWeaponStorage>();
  const Shared<IWeaponData> data = storage ? storage->GetSettings(weapon->name) : nullptr;
  if (data) {
    auto* animator = GetComponent<Animator>();
    if (animator && data->GetAnimatorController()) animator->SetController(data->GetAnimatorController());
    // The weapon gets its own copy, so changes to its settings stay out of the design record.
    initializer->settings = data->GetSettings()->Clone();
  }
  initializer->Init(WeaponType::Ray, HitType::Bullet);

  held = weapon->GetComponent<WeaponBehavior>();
  if (auto* handler = GetComponent<IAnimatorHandler>()) held->AddSubscriber(handler);
  held->weaponData = data;
  // Runs after weaponData is set, so listeners can already read the new weapon's record.
  onChanged(held);
  if (IsMine()) GiveControls();
}

void WeaponSwitcher::GiveControls() {
  Registry::AddSubscriber(StaticType::Input, held);
  Hub::Subscribe(held);
  Hub::Send(Message::WeaponChase, {held});
  held->SendMagazine();
}

void WeaponSwitcher::SetCurrent(int index) {
  // An index out of range or a destroyed weapon gives null, and the hand stays as it is.
  SceneObject* weapon = index >= 0 && index < std::ssize(weapons) ? weapons[index].Get() : nullptr;
  if (!weapon || (held && held->Owner() == weapon)) return;
  PutAway(false);
  TakeInHand(weapon);
}

void WeaponSwitcher::ChangeWeapon(float wheel) {
  if (std::abs(wheel) <= 0.05f || !held) return;
  const int count = std::ssize(weapons);
  const int currentWeapon =
      std::ranges::find(weapons, held->Owner(), &Handle<SceneObject>::Get) - weapons.begin();
  // Adding count - 1 steps back without going negative. With three weapons, wheel up from 0 gives
  // (0 + 2) % 3 = 2, and wheel down from 2 gives (2 + 1) % 3 = 0. A lone weapon yields its own
  // index, which SetCurrent ignores.
  SetCurrent((currentWeapon + (wheel > 0 ? count - 1 : 1)) % count);
}

}  // namespace Qavo

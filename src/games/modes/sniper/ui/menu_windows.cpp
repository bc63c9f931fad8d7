/*
 * Fills the weapon window and sends the player into a duel. The window builds one item for each
 * weapon record when it is shown; an item's toggle starts from the record's used flag and writes
 * the player's choice back to that same record. ButtonDuel asks for the match only when its tween
 * has finished.
 */
#include "games/modes/sniper/ui/menu_windows.h"

#include "battle/control/game_modes.h"

namespace Qavo::Sniper {

void ItemWeaponSniperDuel::Describe(Fields<ItemWeaponSniperDuel>& fields) {
  fields.Required("title", &ItemWeaponSniperDuel::title)
      .Optional("about", &ItemWeaponSniperDuel::about)
      .Required("icon", &ItemWeaponSniperDuel::icon)
      .Optional("toggle", &ItemWeaponSniperDuel::toggle);
}

void ItemWeaponSniperDuel::Initialize(const Parameters& parameters) {
  dataWeapon = parameters.Get<DataWeapon>();
  if (!dataWeapon) return;
  if (toggle) {
    // Set before the listener is added, so that showing the present choice does not write it back
    // through SetUse.
    toggle->SetOn(dataWeapon->used);
    toggle->onValueChanged.Add(this, [this](bool on) { dataWeapon->SetUse(on); });
    toggle->SetGroup(parameters.Get<ToggleGroup>());
  }
  Refresh();
}

void ItemWeaponSniperDuel::DestroySelf() {
  // It stays in the group until the frame ends, and its successor's toggle would switch the weapon off.
  if (toggle) toggle->onValueChanged.Remove(this);
  UIItem::DestroySelf();
}

void ItemWeaponSniperDuel::Refresh() {
  const ReferenceWeapon* design = dataWeapon->Reference();
  // Without a reference, the texts and the picture stay as they were.
  if (!design) return;
  title->SetKey(design->name);
  if (about) about->SetKey(design->name + "_About");
  SetSprite(icon, design->icon);
}

void WindowWeaponsSniperDuel::Describe(Fields<WindowWeaponsSniperDuel>& fields) {
  fields.Base<Window>()
      .Required("root", &WindowWeaponsSniperDuel::root)
      .Required("toggleGroup", &WindowWeaponsSniperDuel::toggleGroup);
}

void WindowWeaponsSniperDuel::Init() {
  Window::Init();
  dataWeapons = GetDatas<DataWeapons>(ReferenceType::Weapons);
}

void WindowWeaponsSniperDuel::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // Cleared before the null check, so that a window without weapon data does not show the items of
  // an earlier visit.
  items.Clear();
  if (!dataWeapons) return;
  for (DataWeapon* weapon : dataWeapons->Records())
    items.Add(UIItemType::ItemWeaponShop, root, {weapon, toggleGroup.Get()});
}

void ButtonDuel::OnTweenComplete() {
  UIButtonBase::OnTweenComplete();
  Hub::Send(Message::ToBattle, {GameMode::Duet, true});
}

}  // namespace Qavo::Sniper

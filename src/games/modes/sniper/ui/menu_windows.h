#pragma once

#include "battle/entities/weapon_data.h"
#include "engine/widgets/toggle.h"
#include "ui/controls/buttons.h"
#include "ui/items/ui_item.h"
#include "ui/windows/window_loading_to_login.h"

namespace Qavo::Sniper {

class WindowLoadingScreen : public WindowLoadingToLogin {};

// One of the player's weapons; its toggle is on while that one is in use.
class ItemWeaponSniperDuel : public UIItem {
 public:
  static void Describe(Fields<ItemWeaponSniperDuel>& fields);
  // [DataWeapon, ToggleGroup]
  void Initialize(const Parameters& parameters) override;
  void DestroySelf() override;

  Handle<Text> title;
  Handle<Text> about;  // may be absent; shows the text "<name>_About"
  Handle<Image> icon;
  Handle<Toggle> toggle;  // may be absent
  Handle<DataWeapon> dataWeapon;

 private:
  void Refresh();
};

// Lists the player's weapons afresh each time it is shown.
class WindowWeaponsSniperDuel : public Window {
 public:
  static void Describe(Fields<WindowWeaponsSniperDuel>& fields);
  void Init() override;

  Handle<SceneObject> root;
  Handle<ToggleGroup> toggleGroup;

 private:
  void AfterShow(const Parameters& parameters) override;

  Handle<DataWeapons> dataWeapons;
  ItemList<> items;
};

class ButtonDuel : public UIButtonBase {
 public:
  void OnTweenComplete() override;
};

}  // namespace Qavo::Sniper

#pragma once

#include "battle/entities/entity_types.h"
#include "core/files/save_key.h"
#include "core/settings/setting_name.h"
#include "games/shooter/ui/placement.h"
#include "ui/controls/toggle_container.h"
#include "ui/items/ui_item.h"
#include "ui/window.h"

namespace Qavo::Shooter {

// A hero's card, made from [index, name, icon].
class ItemUnit : public UIItem {
 public:
  static void Describe(Fields<ItemUnit>& fields);
  void Initialize(const Parameters& parameters) override;
  void Move(int index) override { MoveInRow(*this, index); }

  Handle<Text> title;
  Handle<Image> icon;
};

// The row of heroes to choose from.
class WindowHero : public Window {
 public:
  static void Describe(Fields<WindowHero>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  bool dynamic = false;  // makes its cards from the unit entities
  Handle<SceneObject> root;
  Handle<ToggleContainer> toggleContainer;

 private:
  void AfterShow(const Parameters& parameters) override;
  void Build();

  ItemList<> items;
};

// A row of toggles that chooses one slot's weapon, by its index, and remembers the choice for each hero.
class WeaponToggleContainer : public ToggleContainer {
 public:
  static void Describe(Fields<WeaponToggleContainer>& fields);
  void Reaction(Message heard, const Parameters& parameters = {}) override;
  void SelectToggle(int index) override;

  WeaponSlot slot = WeaponSlot::None;

 private:
  SaveParameter Stored(int index) const override;
  Routine Reload(int newHero);

  std::optional<int> hero;
};

// A name and a value, made from [row, SettingName, Clamper] or [row, name key, value key].
class ItemSetting : public UIItem, public virtual ISubscriber {
 public:
  static void Describe(Fields<ItemSetting>& fields);
  void Initialize(const Parameters& parameters) override;
  void Move(int index) override { MoveInColumn(*this, index); }
  // A new language writes the unit again.
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> key, value;

 private:
  std::string setting;  // the value as its setting writes it, with an English unit; empty for a plain row
};

// Lists the settings of the chosen unit, or with another `key` those of its primary weapon.
class WindowUnitInfo : public Window {
 public:
  static void Describe(Fields<WindowUnitInfo>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void ReFill(const IUnitEntity& unit);

  Handle<Text> title;
  Handle<SceneObject> root;
  SaveKey key = SaveKey::Unit;
  std::vector<SettingName> skipSettings;

 private:
  void AddRow(const Value& name, const Value& value);

  ItemList<> items;
};

// Comes up for a unit that is still locked, with its price in research points.
class WindowLock : public Window {
 public:
  static void Describe(Fields<WindowLock>& fields) {
    fields.Base<Window>().Optional("label", &WindowLock::label);
  }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> label;
};

class WindowWeapon : public Window {};

}  // namespace Qavo::Shooter

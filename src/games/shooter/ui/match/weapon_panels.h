#pragma once

#include "battle/entities/entity_types.h"
#include "battle/entities/shooter_services.h"
#include "engine/widgets/toggle.h"
#include "games/shooter/ui/item_shop.h"
#include "games/shooter/ui/match/hud_panels.h"
#include "ui/window.h"

namespace Qavo::Shooter {

// A weapon of the stack bar, made from [weapon entity, number, charge].
class ItemStackElement : public UIItem {
 public:
  static void Describe(Fields<ItemStackElement>& fields);
  void Initialize(const Parameters& parameters) override;
  void Move(int position) override { index = position; }
  void On(bool on) { toggle->SetOn(on); }
  // Asks the stack for this weapon.
  void Take() { Hub::Send(Message::SetWeapon, {index}); }

  Handle<Toggle> toggle;
  Handle<Image> icon, itemCharge;
  Handle<Text> itemNumberTitle;

 private:
  int index = 0;
};

// The match's weapon stack, with the weapon in hand marked.
class WindowBattleStack : public Window {
 public:
  static void Describe(Fields<WindowBattleStack>& fields) {
    fields.Base<Window>().Required("parent", &WindowBattleStack::parent);
  }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> parent;

 private:
  void Start() override;
  void Fill(const StackItems& stack);
  void Mark(int weaponId);

  ItemList<ItemStackElement> items;
};

// The hangar's stack, shown while the Tab key is held.
class WindowSlots : public Window {
 public:
  static void Describe(Fields<WindowSlots>& fields) {
    fields.Base<Window>().Required("contentConteiner", &WindowSlots::contentConteiner);
  }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> contentConteiner;

 private:
  void Start() override;
  void Fill(const std::vector<int>& weaponIds);

  ItemList<ItemShop> items;
};

// Made from [weapon behaviour].
class ItemWeaponBattle : public UIItem {
 public:
  static void Describe(Fields<ItemWeaponBattle>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Image> icon;
  Handle<Text> title, cage, ammunition;
};

// Every weapon that the player has had in hand in this match.
class PanelWeapons : public HubPanel {
 public:
  static void Describe(Fields<PanelWeapons>& fields) { fields.Required("root", &PanelWeapons::root); }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> root;

 private:
  void Start() override;
  void Add(IWeaponBehaviour* weapon);

  std::vector<Handle<Object>> weapons;  // their records: a weapon that is taken again is a new object
};

}  // namespace Qavo::Shooter

/*
 * Shows the player's weapons in a match bar, a list of slots and a panel of those held so far, all
 * driven by messages. The bar and the slots are rebuilt whole from each new list, while the panel
 * only grows. In the bar, marking is a separate step that goes by weapon ID, so it has to follow
 * every rebuild. A row of the bar also remembers its place in the stack, which it sends back when
 * it is pressed.
 */
#include "games/shooter/ui/match/weapon_panels.h"

#include "battle/control/game_manager.h"
#include "battle/control/unit_controller.h"
#include "battle/entities/entities_container.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/settings/settings.h"
#include "games/shooter/data/shop_entity.h"
#include "games/shooter/data/stack_controller.h"
#include "services/scenes/iscene_manager.h"
#include "ui/game_state_handler.h"

namespace Qavo::Shooter {

void ItemStackElement::Describe(Fields<ItemStackElement>& fields) {
  fields.Required("toggle", &ItemStackElement::toggle)
      .Optional("icon", &ItemStackElement::icon)
      .Optional("itemCharge", &ItemStackElement::itemCharge)
      .Optional("itemNumberTitle", &ItemStackElement::itemNumberTitle)
      .Operation("Take", &ItemStackElement::Take);
}

void ItemStackElement::Initialize(const Parameters& parameters) {
  if (const auto* weapon = parameters.Get<IWeaponEntity>()) {
    id = weapon->ID();
    SetSprite(icon, ShopIconOf(*weapon));
  }
  // A new row starts unmarked; the window marks the right one once all the rows exist.
  On(false);
  SetText(itemNumberTitle, Str(parameters));
  if (itemCharge) itemCharge->fillAmount = parameters.Get<float>();
}

void WindowBattleStack::Start() {
  Window::Start();
  Show(true);
  if (auto* stack = Instance<IStackController>()) Fill(stack->NormaliseStack());
  // The first weapon counts as the one in hand until a message tells otherwise. An empty stack has
  // no first row, hence the test.
  if (items[0]) items[0]->On(true);
}

void WindowBattleStack::Fill(const StackItems& stack) {
  items.Clear();
  auto* entities = Instance<IEntitiesContainer>();
  for (int index = 0; const auto& weapon : stack) {
    // The player reads numbers from 1, while Move below gets the index from 0 that SetWeapon
    // carries: the second weapon shows "2" and sends 1.
    const Parameters parameters{entities->GetWeaponByID(weapon->weaponId), std::to_string(index + 1),
                                weapon->weaponCharge};
    if (ItemStackElement* item = items.Add(UIItemType::ItemStackElement, parent, parameters))
      item->Move(index);
    // Counts even when no row was made, so that the later rows still match their places in the
    // stack.
    ++index;
  }
}

void WindowBattleStack::Mark(int weaponId) {
  // Goes through every row, which also clears the old mark. Rows that share the ID are all marked,
  // and an unknown ID leaves none.
  for (ItemStackElement* item : items) item->On(item->id == weaponId);
}

void WindowBattleStack::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message == Message::StackWeaponTaken) {
    auto* scenes = Instance<ISceneManager>();
    // Outside a battle the bar keeps the rows that it has.
    if (!scenes || !scenes->InBattle()) return;
    Fill(Normalised(parameters.Get<StackItems>()));
    Log::Info("[WindowBattleStack] refresh elements {}", items.size());
    Mark(Int(parameters));
  } else if (message == Message::WeaponChase) {
    // The wheel changes weapons without asking the stack.
    const auto* held = parameters.Get<IWeaponBehaviour>();
    if (held && held->WeaponData()) Mark(held->WeaponData()->Id());
  }
}

void WindowSlots::Start() {
  Window::Start();
  // Asks for the list by sending the message bare. The answer has the same name but carries true
  // and the weapon IDs, and that flag is how Reaction tells it from a request.
  Event(Message::SetStackElements);
}

void WindowSlots::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::SetStackElements && parameters.Get<bool>())
    Fill(parameters.Get<std::vector<int>>());
  if (message != Message::Result) return;
  // Any closing Result hides the slots, whatever its cause, but only the Tab key opens them.
  if (!parameters.Get<bool>()) return Show(false);
  if (parameters.Get<ResultContext>() == ResultContext::TabPressed) Show(true);
}

void WindowSlots::Fill(const std::vector<int>& weaponIds) {
  items.Clear();
  auto* entities = Instance<IEntitiesContainer>();
  for (int index = 0; const int weaponId : weaponIds) {
    // The index moves on within the arguments, before the test below, so a slot that could not be
    // made still uses up its number.
    ItemShop* item = items.Add(UIItemType::ItemShopBattle, contentConteiner,
                               {index++, entities->GetShopEntityByID(weaponId)});
    if (!item) continue;
    item->isScroolItem = true;
    item->ResetIcons();
  }
}

void ItemWeaponBattle::Describe(Fields<ItemWeaponBattle>& fields) {
  fields.Optional("icon", &ItemWeaponBattle::icon)
      .Optional("title", &ItemWeaponBattle::title)
      .Optional("cage", &ItemWeaponBattle::cage)
      .Optional("ammunition", &ItemWeaponBattle::ammunition);
}

void ItemWeaponBattle::Initialize(const Parameters& parameters) {
  auto* weapon = parameters.Get<IWeaponBehaviour>();
  if (!weapon) return;
  if (IWeaponData* data = weapon->WeaponData()) {
    if (icon) icon->sprite = data->IconSprite();
    SetText(title, Translate(data->Name()));
  }
  const ISettingsContainer* settings = weapon->GetSettingsContainer();
  // Both counts are read once, as the item is made; nothing in this class updates them as shots
  // are fired.
  SetText(cage, ToText(settings->GetSetting(SettingName::Cage)->current));
  SetText(ammunition, ToText(settings->GetSetting(SettingName::Ammunition)->current));
}

void PanelWeapons::Start() {
  HubPanel::Start();
  const auto* manager = Instance<IGameManager>();
  const IUnitController* unit = manager ? manager->Current() : nullptr;
  // The weapon already in hand may have been announced before this panel could hear it, so it is
  // fetched here.
  if (unit && unit->GetWeaponSwitcher()) Add(unit->GetWeaponSwitcher()->CurrentWeapon());
}

void PanelWeapons::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::WeaponChase) Add(parameters.Get<IWeaponBehaviour>());
}

void PanelWeapons::Add(IWeaponBehaviour* weapon) {
  if (!weapon) return;
  // Two objects with the same record count as one weapon, so a rifle dropped and taken again adds
  // no second item. A weapon without a record can only be compared as itself.
  Object* kind = weapon->WeaponData() ? ToObject(weapon->WeaponData()) : ToObject(weapon);
  if (std::ranges::count(weapons, kind, &Handle<Object>::Get)) return;
  weapons.emplace_back(kind);
  Create(UIItemType::ItemWeaponBattle, root, {weapon});
}

}  // namespace Qavo::Shooter

/*
 * Keeps the weapon id of each slot, with -1 for an empty one, and beside them a queue for the
 * match. StackBase loads the slots on first use, and the other methods reach them through it;
 * lasting changes go through Store, which also saves them. Refresh fills the queue from the slots,
 * after which the queue changes on its own and Announce reports its state. Messages come in
 * through Reaction, which picks the method to run.
 */
#include "games/shooter/data/stack_controller.h"

#include "battle/match/match_types.h"
#include "core/files/saves.h"
#include "core/formats/text_format.h"
#include "ui/hub.h"

namespace Qavo::Shooter {

namespace {

// Loading and saving both build their parameter here, so that they address the same slot.
// StackBase passes the start item, or -1 beyond the end of that list.
SaveParameter SlotChain(int slotID, int weaponId) {
  return SaveInt(SaveKey::Slot, slotID).SetDepth(SaveInt(SaveKey::Weapon, weaponId));
}

Shared<StackItem> ItemOf(int weaponId) { return std::make_shared<StackItem>(StackItem{weaponId}); }

}  // namespace

// Cuts at the first -1 and does not close gaps: ids 5, -1, 9 give only 5.
StackItems Normalised(const StackItems& items) {
  return {items.begin(), std::ranges::find(items, -1, &StackItem::weaponId)};
}

void StackController::Describe(Fields<StackController>& fields) {
  fields.Optional("refreshOnHiding", &StackController::refreshOnHiding)
      .Optional("startItems", &StackController::startItems);
}

void StackController::Start() {
  Hub::Connect(this);
  Registry::AddSubscriber(StaticType::SceneManager, this);
}

const StackItems& StackController::StackBase() {
  if (stackBase) return *stackBase;
  // The list must exist before RefreshDebugValues runs below, because that comes back here through
  // GetWeaponIDList and would otherwise recurse without end.
  stackBase.emplace();
  auto* profile = Instance<IProfile>();
  for (int slot = 0; profile && slot < profile->Slots(); ++slot) {
    const int id = SlotChain(slot, slot < std::ssize(startItems) ? startItems[slot] : -1).Load<int>();
    stackBase->push_back(ItemOf(id));
    Log::Info("[Stack Controller] Loaded slot number {} with weapon ID {}", slot, id);
  }
  RefreshDebugValues();
  return *stackBase;
}

std::vector<int> StackController::GetWeaponIDList() {
  std::vector<int> ids;
  for (const auto& item : StackBase()) ids.push_back(item->weaponId);
  return ids;
}

// Gives the lowest matching slot, or -1. Asked for -1, it finds the first empty slot, which
// AddNewWeapon relies on.
int StackController::GetSlotID(int weaponID) {
  const StackItems& items = StackBase();
  const auto found = std::ranges::find(items, weaponID, &StackItem::weaponId);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int StackController::GetWeaponID(int slotID) {
  if (IsSlot(slotID)) return StackBase()[slotID]->weaponId;
  Log::Info("[Stack Controller] Slot Id is {} not valid to Stack count {}", slotID, StackBase().size());
  return -1;
}

StackItems StackController::NormaliseStack() { return Normalised(StackBase()); }

// Needs a valid slot and a loaded stackBase, which it dereferences unchecked; IsSlot in AddToStack
// ensures both. It puts in a new item instead of editing the old one, so a queue taken earlier
// keeps its ids.
void StackController::Store(int slotID, int weaponId) {
  (*stackBase)[slotID] = ItemOf(weaponId);
  SlotChain(slotID, weaponId).Save();
  RefreshDebugValues();
}

// Clears each slot that holds the weapon before storing it: with 5, 7, -1, putting 7 into slot 0
// gives 5, -1, -1 and then 7, -1, -1. An id of -1 empties the slot and must skip the loop, which
// would never end, as storing -1 leaves -1 in the list.
void StackController::AddToStack(int weaponId, int slotId) {
  if (!IsSlot(slotId)) return;
  while (weaponId != -1 && Contains(weaponId)) Store(GetSlotID(weaponId), -1);
  Store(slotId, weaponId);
}

void StackController::AddNewWeapon(int newWeaponID) {
  if (Contains(newWeaponID)) return;
  // With no empty slot the search gives -1, which becomes 0, so the first weapon is replaced.
  const int slot = std::max(GetSlotID(-1), 0);
  AddToStack(newWeaponID, slot);
  Event(Message::StackChange, {WeaponSlot::Primary, slot, newWeaponID});
  Log::Info("[StackController] add to stack from shop {} to slot {}", newWeaponID, slot);
}

void StackController::DeselectSlot(int slotID) {
  if (!IsSlot(slotID)) return;
  StackBase()[slotID]->weaponId = -1;
  Log::Info("[Stack Controller] Deselected slot number {} to weapon ID -1", slotID);
}

void StackController::Announce(size_t index) {
  // An empty queue is announced as weapon -1.
  const int id = index < stackBattle.size() ? stackBattle[index]->weaponId : -1;
  Event(Message::StackWeaponTaken, {WeaponSlot::Primary, id, stackBattle});
}

void StackController::Refresh() {
  stackBattle = NormaliseStack();
  Announce(0);
}

void StackController::AddToBattleStack(int weaponId) {
  stackBattle.insert(stackBattle.begin(), ItemOf(weaponId));
  Announce(0);
}

void StackController::LogBattleStack(Message message, const Parameters& parameters) const {
  Log::Info("{}: reaction on {}; parameters: {}; Stack: {}", Owner()->name, message,
            ToStringDebug(parameters), stackBattle.size());
}

void StackController::Reaction(Message message, const Parameters& parameters) {
  const int first = Int(parameters);
  switch (message) {
    case Message::LevelLoaded: return Refresh();
    case Message::DeselectSlot: return DeselectSlot(first);
    case Message::RefreshDebug: return RefreshDebugValues();
    case Message::GamePhase:
      if (refreshOnHiding && first == static_cast<int>(GamePhase::WaitingForStart)) Refresh();
      return;
    case Message::WeaponChase:
      if (parameters.Get<WeaponSlot>() == WeaponSlot::Primary) AddToStack(first, parameters.Get<int>(1));
      return;
    case Message::AddToStackNew:
      if (!parameters.Get<bool>() || parameters.Get<ItemShopType>() != ItemShopType::ItemPrimary) return;
      Log::Info("[StackController] add to stack from shop {}", first);
      return AddNewWeapon(first);
    case Message::SetWeapon:
      LogBattleStack(message, parameters);
      if (first >= 0 && first < std::ssize(stackBattle)) Announce(first);
      return;
    case Message::WeaponDropped:
      LogBattleStack(message, parameters);
      if (!stackBattle.empty()) stackBattle.erase(stackBattle.begin());
      return Announce(0);
    case Message::SetStackElements:
      // False marks a request and true the answer, so the answer sent here does not call for
      // another.
      if (!parameters.Get<bool>()) Event(Message::SetStackElements, {true, GetWeaponIDList()});
      return;
    case Message::EntitySell:
      if (const int slot = GetSlotID(first); slot >= 0) {
        AddToStack(-1, slot);
        Log::Info("[Stack Controller] Sell item and set ID -1 to slot {}", slot);
      }
      return;
    default: return;
  }
}

}  // namespace Qavo::Shooter

/*
 * Holds what a unit carries, within a weight limit and a number of places for each kind. Items are
 * recorded twice: in the slot of their kind, which decides about places, and in `allItems`, which
 * gives the total weight and keeps consumables alive, so additions and removals must touch both.
 * TrySetItem, TryExchange and Change check first and then use AddItem, which checks nothing.
 * DropItem also tells the item, and a scene item answers by sending ItemDropped.
 */
#include "battle/combat/inventory.h"

#include "core/formats/text_format.h"
#include "core/types/button_key.h"
#include "core/types/page.h"
#include "ui/hub.h"

namespace Qavo {

void InventoryItem::Describe(Fields<InventoryItem>& fields) {
  fields.Optional("id", &InventoryItem::id)
      .Optional("weight", &InventoryItem::weight)
      .Optional("itemType", &InventoryItem::itemType);
}

void InventoryItem::Drop() {
  Owner()->SetParent(nullptr);
  Event(Message::ItemDropped);
}

std::string InventoryItem::ToString() const {
  return fmt::format("{0}=>[Type: {1}; Weight: {2}]", Owner()->name, itemType, weight);
}

bool InventorySlot::Contains(const IInventoryItem* item) const {
  return std::ranges::any_of(items, [item](const IInventoryItem* held) { return held == item; });
}

void InventorySlot::AddItem(IInventoryItem* item) {
  // Read before the push, so a lone item does not become its own alternative: after A and then B,
  // `current` is B and `alternative` is A.
  if (!items.empty()) alternative = items.front();
  items.push_back(current = item);
}

void InventorySlot::DropItem(const IInventoryItem* item) {
  std::erase_if(items, [item](const IInventoryItem* held) { return held == item; });
}

void Inventory::Describe(Fields<Inventory>& fields) { fields.Optional("weight", &Inventory::weight); }

void Inventory::Init() {
  using enum ItemShopType;
  for (const auto& [type, size] :
       {std::pair{ItemPrimary, 2}, {ItemSecondary, 1}, {ItemConsumable, InventorySlot::kUnbounded}})
    items[type] = {type, size};
}

void Inventory::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Button && parameters.Get<ButtonKey>() == ButtonKey::Inventory &&
      parameters.Get<ButtonMode>() == ButtonMode::Down)
    Hub::Send(Message::RequestPage, {Page::Inventory, this});
}

int Inventory::CurrentWeight() const {
  int sum = 0;
  for (const Value& entry : allItems)
    if (const auto* item = entry.As<IInventoryItem>()) sum += item->Weight();
  return sum;
}

InventorySlot* Inventory::FindSlot(ItemShopType type) {
  const auto found = items.find(type);
  if (found == items.end()) {
    Log::Error("Slot is absent: '{0}'", type);
    return nullptr;
  }
  found->second.DropItem(nullptr);  // destroyed items free their places
  return &found->second;
}

bool Inventory::CanCarry(const IInventoryItem& item, int freed) const {
  // `freed` is the weight about to leave: with a limit of 50 and 45 carried, an item of 12 is
  // refused at 57, but passes at 47 if 10 is freed.
  if (CurrentWeight() - freed + item.Weight() <= weight) return true;
  Log::Error("Item is too heavy: '{0}' from '{1}'", item.Weight(), CurrentWeight());
  return false;
}

InventorySlot* Inventory::SlotFor(IInventoryItem& item) {
  Log::Info("[{0}] try to get Item: [{1}]", FormatString(Owner()->name, "color:cyan"),
            FormatString(item.ToString(), "color:green"));
  InventorySlot* slot = CanCarry(item, 0) ? FindSlot(item.ItemType()) : nullptr;
  if (!slot || !slot->Contains(&item)) return slot;
  Log::Error("Slot contains: '{0}'", item.ToString());
  return nullptr;
}

bool Inventory::TrySetItem(IInventoryItem* item, bool force) {
  InventorySlot* slot = SlotFor(*item);
  if (!slot || (slot->IsFull() && !force)) return false;
  if (slot->IsFull() && !slot->items.empty()) DropItem(slot->items.back());
  AddItem(item);
  return true;
}

bool Inventory::TryExchange(IInventoryItem* held, IInventoryItem* item) {
  const InventorySlot* slot = SlotFor(*item);
  // A full slot will do only if `held` is in it, since dropping that makes the place. The checks
  // come before the drop, so a refusal leaves `held` where it was.
  if (!slot || (slot->IsFull() && !slot->Contains(held))) return false;
  DropItem(held);
  AddItem(item);
  return true;
}

void Inventory::AddItem(IInventoryItem* item) {
  items.try_emplace(item->ItemType(), InventorySlot{item->ItemType()}).first->second.AddItem(item);
  allItems.emplace_back(item);
}

IInventoryItem* Inventory::GetItem(ItemShopType type, int id) {
  if (const InventorySlot* slot = FindSlot(type))
    for (IInventoryItem* item : slot->items)
      if (item->Id() == id) return item;
  return nullptr;
}

void Inventory::DropItem(IInventoryItem* item) {
  InventorySlot* slot = FindSlot(item->ItemType());
  if (!slot) return;
  // `allItems` may own the last share of a consumable; without this one, the erase would destroy
  // it before Drop is called.
  const Value keptAlive(item);
  slot->DropItem(item);
  std::erase_if(allItems, [item](const Value& entry) { return entry.As<IInventoryItem>() == item; });
  item->Drop();
}

int Inventory::GetConsumable(int id, int need) {
  auto* consumable = dynamic_cast<Consumable*>(GetItem(ItemShopType::ItemConsumable, id));
  if (!consumable) return 0;
  // With 5 in stock, a need of 3 leaves 2, and a need of 8 takes 5 and leaves 0. The result is
  // copied because DropItem may destroy the consumable.
  const int left = consumable->count -= std::min(consumable->count, need);
  if (left == 0) DropItem(consumable);
  return left;
}

bool Inventory::Change(IInventoryItem* item) {
  int freed = 0;
  if (const auto slot = items.find(item->ItemType()); slot != items.end())
    for (const IInventoryItem* held : slot->second.items) freed += held ? held->Weight() : 0;
  if (!CanCarry(*item, freed)) return false;
  // The item may already be in this slot, and clearing could then release the last share of it.
  const Value keptAlive(item);
  ClearSlot(item->ItemType());
  AddItem(item);
  return true;
}

void Inventory::ClearSlot(ItemShopType type) {
  const auto slot = items.find(type);
  if (slot == items.end()) return;
  // Contains looks into the slot, so `allItems` must be pruned before the slot is cleared.
  std::erase_if(allItems,
                [&](const Value& entry) { return slot->second.Contains(entry.As<IInventoryItem>()); });
  slot->second.items.clear();
}

}  // namespace Qavo

#pragma once

#include "core/messages/bus.h"
#include "core/types/equipment_types.h"

namespace Qavo {

// A pick-up listens to those on and below its object.
class IPickUpSender : public virtual ISender {};

class IInventoryItem : public IPickUpSender {
 public:
  virtual int Id() const = 0;
  virtual ItemShopType ItemType() const = 0;
  virtual int Weight() const = 0;
  virtual void Drop() = 0;
  virtual std::string ToString() const { return Description(); }
};

// Makes its object something a unit can carry. Dropped, it stays where it is and sends ItemDropped.
class InventoryItem : public Component, public Sender, public IInventoryItem {
 public:
  static void Describe(Fields<InventoryItem>& fields);

  int Id() const override { return id; }
  ItemShopType ItemType() const override { return itemType; }
  int Weight() const override { return weight; }
  void Drop() override;
  std::string ToString() const override;

  int id = -1;
  int weight = 0;
  ItemShopType itemType = ItemShopType::ItemEmpty;
};

// A stock of something that is used up. Make it with std::make_shared: the inventory keeps it alive.
class Consumable : public SharedObject, public Sender, public IInventoryItem {
 public:
  Consumable(int kind, int amount) : id(kind), count(amount) {}

  int Id() const override { return id; }
  ItemShopType ItemType() const override { return ItemShopType::ItemConsumable; }
  int Weight() const override { return 1; }
  void Drop() override { Log::Info("Shell dropped!"); }

  int id;
  int count;
};

// The items of one kind.
struct InventorySlot {
  static constexpr int kUnbounded = -1;

  int CurrentSize() const { return static_cast<int>(items.size()); }
  bool IsFull() const { return maxSize >= 0 && CurrentSize() >= maxSize; }
  bool Contains(const IInventoryItem* item) const;
  // Does not look at the size.
  void AddItem(IInventoryItem* item);
  // Leaves `current` and `alternative` as they are.
  void DropItem(const IInventoryItem* item);

  ItemShopType itemType = ItemShopType::ItemEmpty;
  int maxSize = kUnbounded;
  std::vector<Handle<IInventoryItem>> items;
  Handle<IInventoryItem> current;      // the item added last
  Handle<IInventoryItem> alternative;  // the first item at that time
};

class IInventory {
 public:
  virtual ~IInventory() = default;

  // Makes the slots for two primary weapons, one secondary and any number of consumables.
  virtual void Init() = 0;
  // Refuses what is too heavy, has no slot or is held already. A full slot refuses too, unless `force` lets
  // it drop its newest item.
  virtual bool TrySetItem(IInventoryItem* item, bool force) = 0;
  // Takes `item` in place of `held`, which it drops. A refusal changes nothing.
  virtual bool TryExchange(IInventoryItem* held, IInventoryItem* item) = 0;
  virtual void DropItem(IInventoryItem* item) = 0;
  // Uses up to `need` of a consumable, and answers how many are left.
  virtual int GetConsumable(int id, int need) = 0;
};

// What a unit carries. The inventory key asks for the inventory page.
class Inventory : public Component, public IInventory, public virtual ISubscriber {
 public:
  static void Describe(Fields<Inventory>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void Init() override;
  bool TrySetItem(IInventoryItem* item, bool force) override;
  bool TryExchange(IInventoryItem* held, IInventoryItem* item) override;
  int GetConsumable(int id, int need) override;

  int CurrentWeight() const;
  IInventoryItem* GetItem(ItemShopType type, int id);
  // Unchecked; a kind without a slot gets an unbounded one.
  void AddItem(IInventoryItem* item);
  void DropItem(IInventoryItem* item) override;
  // Puts the item in place of all that its slot holds, unless the result would be too heavy.
  bool Change(IInventoryItem* item);
  // Forgets the slot's items without dropping them.
  void ClearSlot(ItemShopType type);

  int weight = 50;  // the most it can carry
  std::map<ItemShopType, InventorySlot> items;

 private:
  // These three log why not.
  InventorySlot* FindSlot(ItemShopType type);
  bool CanCarry(const IInventoryItem& item, int freed) const;
  InventorySlot* SlotFor(IInventoryItem& item);

  std::vector<Value> allItems;  // a Value keeps a consumable alive and holds a component weakly
};

}  // namespace Qavo

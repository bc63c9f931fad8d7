#pragma once

#include "battle/entities/entity_types.h"
#include "core/files/saves.h"

namespace Qavo::Shooter {

// Something that the shop sells, under "Entities/Shop". It keeps its own state in the settings store, and
// pays through the profile.
class ShopEntity : public SharedObject, public IShopEntity {
 public:
  static constexpr double kRefund = 0.8;

  static void Describe(Fields<ShopEntity>& fields);

  int ID() const override { return id; }
  std::string Name() const override { return std::string(AssetName()); }
  std::string Description() const override { return description; }
  std::string Icon() const override { return icon; }
  UIItemType ItemType() const override { return itemType; }
  WeaponSlot Slot() const override { return slot; }
  bool IsAvailable() const override { return isAvailable; }
  const Cost& GetCost() const override { return cost; }
  int Level() const override { return level; }
  std::string Title() const override { return title; }
  ItemShopType GetItemShopType() const override { return itemShopType; }
  bool IsNew() const override { return isNew; }
  void SetNew(bool value) override { isNew = value; }

  void Buy() override;
  void Sell() override;
  void Unlock() override;
  void SetEntityStatus() override;
  void Select() override;
  void Deselect() override;
  bool IsBuyAvailable() override;
  ItemShopState State() override;
  void SetState(ItemShopState state) override;
  // Stores nothing.
  void SetDefaultState(ItemShopState state) { defaultState = currentState = state; }

  bool isAvailable = true;
  std::string title, description;  // text keys
  int id = 0;                      // a weapon's is that of its weapon entity
  int level = -1;                  // the rank that puts it on sale
  std::string icon;                // below "Textures/ShopItems/"
  UIItemType itemType = UIItemType::ItemShop;
  std::string prefabBase, prefabBattle;
  ItemShopType itemShopType = ItemShopType::ItemEmpty;
  Cost cost;
  ItemShopState defaultState = ItemShopState::Locked;
  WeaponSlot slot = WeaponSlot::Empty;

 private:
  // Once a run.
  void Load();
  void Save();
  SaveParameter Chain(ItemShopState state) const;
  void Change(ItemShopState state);

  ItemShopState currentState = ItemShopState::Locked;
  ItemShopState lastState = ItemShopState::Priced;
  bool isNew = false;
  bool loaded = false;
};

inline bool IsOwned(ItemShopState state) {
  return state == ItemShopState::Available || state == ItemShopState::Selected;
}

// The path of a weapon's or a shop entity's picture.
inline std::string ShopIconOf(const IEntity& entity) { return "Textures/ShopItems/" + entity.Icon(); }

}  // namespace Qavo::Shooter

/*
 * Takes a shop item from locked to priced, owned and selected, and back on sale when it is sold.
 * State() loads the stored state on first use; Buy, Sell, Unlock, Select and Deselect test it, and
 * Change then saves the next one at once. Buy and Sell also move credits through the profile.
 * SetEntityStatus compares the player's rank with the item's level and puts the item on sale.
 */
#include "games/shooter/data/shop_entity.h"

#include "battle/entities/shooter_services.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/references/rank_system.h"
#include "core/registry/registry.h"

namespace Qavo::Shooter {

void ShopEntity::Describe(Fields<ShopEntity>& fields) {
  fields.Optional("isAvailable", &ShopEntity::isAvailable)
      .Optional("title", &ShopEntity::title)
      .Optional("description", &ShopEntity::description)
      .Optional("id", &ShopEntity::id)
      .Optional("level", &ShopEntity::level)
      .Optional("icon", &ShopEntity::icon)
      .Optional("itemType", &ShopEntity::itemType)
      .Optional("prefabBase", &ShopEntity::prefabBase)
      .Optional("prefabBattle", &ShopEntity::prefabBattle)
      .Optional("itemShopType", &ShopEntity::itemShopType)
      .Optional("cost", &ShopEntity::cost)
      .Optional("defaultState", &ShopEntity::defaultState)
      .Optional("slot", &ShopEntity::slot);
}

SaveParameter ShopEntity::Chain(ItemShopState state) const {
  return SaveInt(SaveKey::ItemShop, id).SetDepth(SaveInt(SaveKey::Status, static_cast<int>(state)));
}

void ShopEntity::Load() {
  if (std::exchange(loaded, true)) return;
  currentState = static_cast<ItemShopState>(Chain(defaultState).Load<int>());
  if (!IsOwned(currentState) || itemShopType != ItemShopType::ItemPrimary) return;
  auto* stack = Instance<IStackController>();
  // An owned primary item that sits in the stack counts as selected, whatever the store says. This
  // is not written back here.
  if (stack && stack->GetSlotID(id) >= 0) currentState = ItemShopState::Selected;
}

void ShopEntity::Save() {
  // Without this, a state set before the first State() call would be overwritten by the load that
  // follows.
  loaded = true;
  Chain(currentState).Save();
}

ItemShopState ShopEntity::State() {
  Load();
  return currentState;
}

void ShopEntity::SetState(ItemShopState state) {
  currentState = state;
  Save();
}

void ShopEntity::Change(ItemShopState state) {
  // Reading through State() makes sure that the stored state is loaded before it is replaced.
  // SetEntityStatus later uses lastState to tell whether the item has just come out of Locked.
  lastState = State();
  SetState(state);
}

bool ShopEntity::IsBuyAvailable() {
  auto* profile = Instance<IProfile>();
  return State() == ItemShopState::Priced && profile && profile->Credits() >= static_cast<int>(cost);
}

void ShopEntity::Buy() {
  if (!IsBuyAvailable())
    return Log::Info("[Shop Entity] {} come to Buy with non priced state!", Translate(title));
  Change(ItemShopState::Available);
  // Not tested for null again, since IsBuyAvailable() is false without a profile.
  auto* profile = Instance<IProfile>();
  profile->SetCredits(profile->Credits() - static_cast<int>(cost));
}

void ShopEntity::Sell() {
  auto* profile = Instance<IProfile>();
  if (!IsOwned(State()) || !profile)
    return Log::Info("[Shop Entity] {} come to Sell with non priced state!", Translate(title));
  Change(ItemShopState::Priced);
  // The fraction is cut off: a cost of 99 gives 79.2, so 79 credits come back.
  profile->SetCredits(TruncateToInt(profile->Credits() + std::trunc(static_cast<int>(cost) * kRefund)));
}

void ShopEntity::Unlock() {
  if (State() == ItemShopState::Locked) Change(ItemShopState::Priced);
}

void ShopEntity::Select() {
  if (State() == ItemShopState::Available && itemShopType != ItemShopType::ItemEmpty)
    Change(ItemShopState::Selected);
}

void ShopEntity::Deselect() {
  if (State() == ItemShopState::Selected) Change(ItemShopState::Available);
}

void ShopEntity::SetEntityStatus() {
  const auto* ranks = Instance<IRankSystem>();
  const IRank* rank = ranks ? ranks->Current() : nullptr;
  // With no rank to ask, the player counts as level 0. An item with the default level of -1 still
  // goes on sale then, while one of level 3 waits.
  if (!IsOwned(State()) && (rank ? rank->Level() : 0) >= level) {
    SetState(ItemShopState::Priced);
    // An item that an earlier check found locked, or that Unlock has just opened, is marked as
    // new. lastState begins as Priced, so one that is put on sale by the first check of a run,
    // without Unlock, is not.
    if (lastState == ItemShopState::Locked) isNew = true;
  }
  lastState = currentState;
}

}  // namespace Qavo::Shooter

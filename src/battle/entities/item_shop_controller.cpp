/*
 * Holds the shop's entities from EntitiesInited on and runs the player's operations on them. A
 * confirmed ItemShopOperation goes through ItemOperation to Perform, after which the slot is
 * reselected and RefreshShopItemStats goes out as an answer. The chosen entity, detailedEntity, is
 * shared with whoever holds the interface and decides what AddToStackNew adds.
 */
#include "battle/entities/item_shop_controller.h"

#include "battle/entities/shooter_services.h"
#include "core/formats/text_format.h"
#include "ui/hub.h"
#include "ui/windows/window_warning.h"

namespace Qavo {

void ItemShopController::Start() { Hub::Connect(this); }

void ItemShopController::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::EntitiesInited: return TakeEntities(parameters);
    // The controller both hears and sends this message. The true flag marks the sent one, which
    // would otherwise be answered again without end if it came back.
    case Message::AddToStackNew:
      if (parameters.Get<bool>()) return;
      if (!detailedEntity) return Log::Error("[ItemShopController] no item is chosen to add to the stack");
      return Event(Message::AddToStackNew, {detailedEntity->ID(), detailedEntity->GetItemShopType(), true});
    case Message::ItemShopOperation:
      if (parameters.Get<bool>(0) && parameters.Get<bool>(1))
        ItemOperation(parameters.Get<IShopEntity>(), parameters.Get<ItemOperationType>());
      return;
    case Message::RefreshShopItemStats:
      // ItemOperation sends this same message as an Answer, so only a Request may start a refresh.
      if (parameters.Get<MessageType>() == MessageType::Request) RefreshStates();
      return;
    default: return;
  }
}

void ItemShopController::TakeEntities(const Parameters& parameters) {
  ShopEntityList list = parameters.Get<ShopEntityList>();
  // An empty list leaves the former entities and the chosen one as they were.
  if (list.empty()) return Log::Info("[ItemShopController] no Items come to shop window!");
  shopEntities = std::move(list);
  detailedEntity = shopEntities.front();
  Log::Info("[ItemShopController] Entities inited! Count {}", shopEntities.size());
}

void ItemShopController::RefreshStates() {
  for (const Shared<IShopEntity>& entity : shopEntities) entity->SetEntityStatus();
  // One message is sent however many entities are new.
  if (std::ranges::any_of(shopEntities, &IShopEntity::IsNew))
    Event(Message::Warning,
          {WarningMsg{Translate("iComgratulates"), Translate("iCongratulateMessage"), "Congratulates"}});
}

bool ItemShopController::ItemOperation(IShopEntity* entity, ItemOperationType operation) {
  if (!entity) {
    Log::Info("[ItemShopController] item is empty for Buy process!");
    return false;
  }
  // The entity is matched by ID. One that is not listed is not operated on, but the reselection
  // and the answer still follow.
  if (std::ranges::count(shopEntities, entity->ID(), &IShopEntity::ID)) Perform(*entity, operation);
  // Comes after Perform, so that it judges by what is equipped once the operation is done.
  ReselectEntities(entity->Slot());
  Event(Message::RefreshShopItemStats, {MessageType::Answer});
  return false;
}

void ItemShopController::Perform(IShopEntity& entity, ItemOperationType operation) {
  detailedEntity = &entity;
  switch (operation) {
    case ItemOperationType::Buy:
      entity.Buy();
      return Event(Message::SelectItem, {MessageType::Answer, &entity, true});
    case ItemOperationType::Sell: entity.Sell(); return Event(Message::EntitySell, {entity.ID()});
    case ItemOperationType::Set: Log::Info("Entity '{0}' select!", entity.Name()); return entity.Select();
    case ItemOperationType::Unlock: return entity.Unlock();
  }
}

void ItemShopController::ReselectEntities(WeaponSlot slot) {
  // Primary weapons count as equipped by their place in the stack, where slot 0 is valid and -1
  // means absent; other slots are looked up in the profile. Without the service nothing counts as
  // equipped, so the whole slot is deselected.
  const auto isEquipped = [slot](int id) {
    if (slot == WeaponSlot::Primary) {
      auto* stack = Instance<IStackController>();
      return stack && stack->GetSlotID(id) >= 0;
    }
    auto* profile = Instance<IProfile>();
    // The profile counts only the slots it has read.
    return profile && (profile->GetWeaponIdInSlot(slot) == id || profile->ItemUsed(id));
  };
  for (const Shared<IShopEntity>& entity : shopEntities)
    if (entity->Slot() == slot && !isEquipped(entity->ID())) entity->Deselect();
}

}  // namespace Qavo

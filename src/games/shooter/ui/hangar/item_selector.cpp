/*
 * Keeps each equipment slot of the hangar in step with the shop. A click sends a SelectItem
 * request and leaves the selector waiting; an accepted answer becomes an ItemChange, and the
 * waiting selector then takes the entity and announces it with its own message. Both kinds of slot
 * share this path, but a stacked one finds its entity through the weapon stack and may be locked
 * by it, while the other asks the profile. WindowGuns fills its scroller with stacked selectors
 * for primary weapons.
 */
#include "games/shooter/ui/hangar/item_selector.h"

#include "core/formats/text_format.h"
#include "games/shooter/data/shop_entity.h"
#include "games/shooter/ui/set_key.h"
#include "ui/hub.h"

namespace Qavo::Shooter {

void ItemSelector::Describe(Fields<ItemSelector>& fields) {
  fields.Base<UIItem>()
      .Optional("itemType", &ItemSelector::category)
      .Optional("slot", &ItemSelector::slot)
      .Optional("allowEmptyElements", &ItemSelector::allowEmptyElements)
      .Optional("message", &ItemSelector::message)
      .Optional("firstIndex", &ItemSelector::firstIndex)
      .Optional("itemIcon", &ItemSelector::itemIcon)
      .Optional("selectionBorder", &ItemSelector::selectionBorder)
      .Optional("indexTitle", &ItemSelector::indexTitle)
      .Optional("itemTitle", &ItemSelector::itemTitle)
      .Optional("lockElement", &ItemSelector::lockElement);
}

// Values are read by type and then by position within that type, so the three flags are bools 0, 1
// and 2 whatever stands between them. Swapping two flags in WindowGuns::Start would still compile
// and change their meaning here.
void ItemSelector::Initialize(const Parameters& parameters) {
  id = Int(parameters);
  category = parameters.Get<ItemShopType>();
  slot = parameters.Get<WeaponSlot>();
  allowEmptyElements = parameters.Get<bool>(0);
  isStacked = parameters.Get<bool>(1);
  SetVisible(indexTitle, parameters.Get<bool>(2));
}

// CheckSlots comes last because it switches the button fetched just before it. A stacked selector
// past the end of the stack's base starts without an entity: with 3 entries, ids 0 to 2 load
// theirs and id 3 does not.
void ItemSelector::Start() {
  // Before the hub listens: the slot holds this entity already, and nobody needs telling.
  if (!isStacked || id < std::ssize(stack->StackBase())) SetActiveElement(HeldId());
  SetText(indexTitle, std::to_string(id + firstIndex));
  SetWaiting(false);
  Hub::Connect(this);
  button = Owner()->GetOrAddComponent<Button>();
  button->onClick.Add(this, &ItemSelector::OnClick);
  CheckSlots();
}

// The index matters only to a stacked selector; otherwise the slot alone finds the entity.
int ItemSelector::HeldId() const {
  return isStacked ? stack->GetWeaponID(id) : profile->GetWeaponIdInSlot(slot);
}

void ItemSelector::SetActiveElement(int entityID) {
  if (!entities) return Log::Error("[Window select item] It is have not entities for set active operation!");
  IShopEntity* entity = entities->GetShopEntityByID(entityID);
  if (!entity) return Log::Error("[Window select item] Entity with ID {} not exist but is called!", entityID);
  Log::Info("[Window select item] Selected item [{}]{} to slot {}", entityID, entity->Name(), id);
  SendChangingEvent(*entity);
}

// The old entity must be deselected before Show overwrites currentEntity. Taking the same entity
// again deselects it and then selects it, so it ends up selected.
void ItemSelector::SendChangingEvent(IShopEntity& entity) {
  if (currentEntity) {
    currentEntity->Deselect();
    if (slot == WeaponSlot::Primary) Event(Message::DeselectSlot, {id});
  }
  Show(&entity);
  entity.Select();
  Event(message, {entity.ID(), entity.GetItemShopType(), slot, id});
}

void ItemSelector::Show(IShopEntity* entity) {
  if (!entity) return;
  currentEntity = entity;
  SetSprite(itemIcon, ShopIconOf(*entity));
  SetKey(itemTitle, entity->Title());
}

void ItemSelector::SetWaiting(bool waiting) {
  isActiveSelection = waiting;
  SetVisible(selectionBorder, waiting);
}

void ItemSelector::OnClick() {
  // Another selector that is still waiting would take this one's entity.
  Event(Message::CancelPage);
  Event(Message::SelectItem, {MessageType::Request, category, id, allowEmptyElements, currentEntity});
  // Set after the cancel, because this selector too stops waiting when it hears CancelPage.
  SetWaiting(true);
  Log::Info("[WindowSelectItem] Clicked slot {} with item {}", slot,
            currentEntity ? currentEntity->Name() : "");
}

void ItemSelector::CheckSlots() {
  if (!isStacked || id <= 0) return;
  Event(Message::RefreshDebug);
  // With two entries in the normalised stack, id 2 is open as the next place to fill and id 3 is
  // locked. Id 0 has returned above, as nothing comes before it.
  const bool locked = std::ssize(stack->NormaliseStack()) < id;
  SetVisible(lockElement, locked);
  SetVisible(itemIcon, !locked);
  button->interactable = !locked;
}

bool ItemSelector::Takes(const IShopEntity& entity) const {
  return entity.GetItemShopType() == category ||
         (isActiveSelection && entity.GetItemShopType() == ItemShopType::ItemEmpty);
}

void ItemSelector::OnItemChange(IShopEntity* entity) {
  // The empty entity may lie in any number of slots, so its state says nothing.
  if (isActiveSelection && entity && Takes(*entity) &&
      (entity->State() == ItemShopState::Available || entity->GetItemShopType() == ItemShopType::ItemEmpty)) {
    Log::Info("[Window select item] Item Change to {} with ID {} slot: {}", entity->Name(), entity->ID(), id);
    SetActiveElement(entity->ID());
  }
  CheckSlots();
  // Waiting ends even if the entity was refused, so one click leads to one change at most. It has
  // to follow the test above, which reads the flag.
  SetWaiting(false);
}

void ItemSelector::Reaction(Message heard, const Parameters& parameters) {
  switch (heard) {
    case Message::ItemChange: return OnItemChange(parameters.Get<IShopEntity>());
    case Message::CancelPage: return SetWaiting(false);
    case Message::StackChange:
      if (parameters.Get<WeaponSlot>() != slot || Int(parameters) != id) return;
      // Passed on as an ItemChange, which a selector takes up only while it waits.
      Event(Message::ItemChange, {entities->GetShopEntityByID(parameters.Get<int>(1)), id});
      return Log::Info("[WindowSelectItem] StackChange  element in slot {} to slot  {}",
                       parameters.Get<int>(1), id);
    case Message::SelectItem:
      // Only answers count, so the request from OnClick is ignored here. The conditional covers
      // the whole || chain: a stacked selector with id 2 sends 2 while it waits or when the
      // answer's bool is set, and 0 otherwise.
      if (auto* entity = parameters.Get<IShopEntity>();
          entity && parameters.Get<MessageType>() == MessageType::Answer && Takes(*entity))
        Event(Message::ItemChange,
              {entity, isActiveSelection || !isStacked || parameters.Get<bool>() ? id : 0});
      return;
    case Message::RefreshShopItemStats:
      // After a sale, a purchase or a choice made without this selector, the slot may hold something else.
      if (parameters.Get<MessageType>() != MessageType::Answer) return;
      // Show alone, without SendChangingEvent, redraws the slot and announces nothing. If no
      // entity is found, the old picture stays.
      Show(entities->GetShopEntityByID(HeldId()));
      return CheckSlots();
    default: return;
  }
}

void WindowGuns::Describe(Fields<WindowGuns>& fields) {
  fields.Base<Window>()
      .Required("gunsScroller", &WindowGuns::gunsScroller)
      .Optional("itemScroller", &WindowGuns::itemScroller)
      .Optional("itemContentContainer", &WindowGuns::itemContentContainer)
      .Optional("slotsCount", &WindowGuns::slotsCount)
      .Operation("CloseWindow", &WindowGuns::CloseWindow);
}

void WindowGuns::Start() {
  Window::Start();
  // Ids start at 0: a slotsCount of 3 gives 0, 1 and 2, and the default of 0 builds none.
  for (int index = 0; index < slotsCount; ++index) {
    selectors.Add(UIItemType::ItemWindowSelectItem, gunsScroller,
                  {index, ItemShopType::ItemPrimary, WeaponSlot::Primary, true, true, true, itemScroller,
                   itemContentContainer});
  }
}

void CloakSet::Describe(Fields<CloakSet>& fields) {
  fields.Optional("elements", &CloakSet::elements)
      .Optional("setsIcon", &CloakSet::setsIcon)
      .Optional("setsColor", &CloakSet::setsColor);
}

}  // namespace Qavo::Shooter

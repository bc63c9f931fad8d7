/*
 * Runs the shop page, its category tabs and the window that confirms an operation, all joined by
 * hub messages. The entity in focus lives in the controller as detailedEntity, and the buttons,
 * the refreshes and the questions read it from there. A question goes out as ItemShopOperation
 * without flags; the confirming window sends the same message back with a leading true and the
 * player's choice, and the shop reacts when that choice is yes. Equipping skips the question and
 * then settles the slots. While an equipment selector waits, stackSlot holds its slot and the
 * other tabs are locked.
 */
#include "games/shooter/ui/hangar/window_shop.h"

#include "battle/entities/cost.h"
#include "battle/models/model_switcher.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/settings/settings.h"
#include "games/shooter/data/shop_entity.h"
#include "games/shooter/ui/set_key.h"
#include "ui/game_state_handler.h"
#include "ui/hub.h"

namespace Qavo::Shooter {

namespace {

constexpr int kPurchaseSound = 8, kEquipSound = 11, kUnlockSound = 13, kSaleSound = 15;

}  // namespace

void WindowTabs::Describe(Fields<WindowTabs>& fields) {
  fields.Base<UIBase>()
      .Optional("itemType", &WindowTabs::itemType)
      .Optional("selectionColor", &WindowTabs::selectionColor)
      .Optional("baseColor", &WindowTabs::baseColor)
      .Required("bodyImage", &WindowTabs::bodyImage);
}

void WindowTabs::Init() {
  UIBase::Init();
  tabButton = Owner()->GetOrAddComponent<Button>();
  tabButton->onClick.AddOnce(this, &WindowTabs::OnClick);
}

void WindowTabs::Start() { Hub::ListenTo(this); }

void WindowTabs::OnClick() {
  Log::Info("[Window tab] {} clicked!", Owner()->name);
  Event(Message::TabShopSelect, {this, itemType});
}

void WindowShop::Describe(Fields<WindowShop>& fields) {
  fields.Base<Window>()
      .Required("itemsContainer", &WindowShop::itemsContainer)
      .Optional("detailItemDamage", &WindowShop::detailItemDamage)
      .Optional("detailItemCage", &WindowShop::detailItemCage)
      .Optional("detailItemDispersion", &WindowShop::detailItemDispersion)
      .Optional("barRanges", &WindowShop::barRanges)
      .Optional("detailItemDescription", &WindowShop::detailItemDescription)
      .Optional("detailItemTitle", &WindowShop::detailItemTitle)
      .Optional("detailItemBuy", &WindowShop::detailItemBuy)
      .Optional("detailItemSell", &WindowShop::detailItemSell)
      .Optional("detailItemSet", &WindowShop::detailItemSet)
      .Optional("detailItemUnlock", &WindowShop::detailItemUnlock)
      .Operation("BuyDetailedShopEntity", &WindowShop::BuyDetailedShopEntity)
      .Operation("SellDetailedShopEntity", &WindowShop::SellDetailedShopEntity)
      .Operation("UnlockDetailedShopEntity", &WindowShop::UnlockDetailedShopEntity)
      .Operation("SetDetailedShopEntity", &WindowShop::SetDetailedShopEntity)
      .Operation("OnClickReturn", &WindowShop::OnClickReturn)
      .Operation("CloseWindow", &WindowShop::CloseWindow);
}

void WindowShop::OnCreated() {
  Window::OnCreated();
  // Inactive tabs are collected too, since GetShopTab and the locking of tabs search this list and
  // nothing else.
  for (auto* tab : Owner()->GetComponentsInChildren<WindowTabs>(Inactive::Include))
    shopTabs.emplace_back(tab);
  viewer = GetComponentInChildren<ModelSwitcher>(Inactive::Include);
}

void WindowShop::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // The first call builds the list of cells through ItemsShop; SetFilter then hides those of other
  // categories.
  RefreshStatsIcons();
  SetFilter();
}

void WindowShop::AfterHide(const Parameters& parameters) {
  Window::AfterHide(parameters);
  SetInteractableTab(true);
  // A selector's slot must not outlive the page, or the next weapon equipped here would land in it
  // instead of the first slot.
  stackSlot = 0;
}

// Builds the cells on first use and returns the same list from then on. While the list is still
// empty, each call tries again and sends ShopInited again.
const ItemList<ItemShop>& WindowShop::ItemsShop() {
  if (!itemsShop.empty()) return itemsShop;
  for (int index = -1; const auto& entity : entities->ShopEntities()) {
    // Counted before the availability test, so a skipped entity still uses up its index: if the
    // second of three is unavailable, the cells get 0 and 2.
    ++index;
    if (!entity->IsAvailable()) continue;
    if (ItemShop* item = itemsShop.Add(UIItemType::ItemShop, itemsContainer, {index, entity}))
      item->Owner()->name = entity->Name();
  }
  Event(Message::ShopInited, {itemsShop});
  return itemsShop;
}

ItemShop* WindowShop::GetItemShop(int id) {
  // Matches the entity's ID, which the cell copies in Initialize, and not the cell's index in the
  // row.
  for (ItemShop* item : ItemsShop())
    if (item->id == id) return item;
  Log::Error("[WindowShop] The system try to get unknown shop item by ID {}", id);
  return nullptr;
}

WindowTabs* WindowShop::GetShopTab(ItemShopType category) const {
  for (WindowTabs* tab : shopTabs)
    if (tab->itemType == category) return tab;
  Log::Error("[Window shop] Try to get NonExistence Tab by type {}", category);
  return nullptr;
}

void WindowShop::SetInteractableTab(ItemShopType category) {
  // Leaves one category usable while a selector waits, so that the player cannot pick a weapon of
  // another kind for its slot.
  for (WindowTabs* tab : shopTabs) tab->SetInteractable(tab->itemType == category);
}

void WindowShop::SetInteractableTab(bool interactable) {
  for (WindowTabs* tab : shopTabs) tab->SetInteractable(interactable);
}

void WindowShop::CollapseAll() {
  for (WindowTabs* tab : shopTabs) tab->Collapse();
}

void WindowShop::SetFilter() {
  for (ItemShop* item : ItemsShop()) {
    const bool isEmpty = item->itemShopType == ItemShopType::ItemEmpty;
    // The empty entity ignores the category: emptyAwailable alone decides whether it shows. The
    // other cells show when their type equals typeFilter.
    item->Active(isEmpty ? emptyAwailable : item->itemShopType == typeFilter);
    if (isEmpty) item->ToFirst();
  }
}

void WindowShop::SetBorder(int id) {
  // Visits each cell, so the old border goes as the new one appears. An ID that no cell has clears
  // them all.
  for (ItemShop* item : ItemsShop()) item->SetCurrentBorder(item->id == id);
}

void WindowShop::ResetDetailedButtons() {
  for (const Button* button : {detailItemBuy, detailItemSell, detailItemSet, detailItemUnlock})
    SetVisible(button, false);
}

// Puts an entity in focus: it becomes the detailed one and loses its new flag, and the buttons,
// texts and bars follow it. Null leaves the previous focus untouched.
void WindowShop::FillItemInformation(IShopEntity* entity) {
  if (!entity) return;
  entity->SetNew(false);
  controller->detailedEntity = entity;
  // Needed before the branches below, since the one for the empty entity sets a single button and
  // would leave the others as the last entity had them.
  ResetDetailedButtons();
  const ItemShopState state = entity->State();
  const bool affordable = profile->Credits() >= static_cast<int>(entity->GetCost());
  if (entity->GetItemShopType() == ItemShopType::ItemEmpty) {
    SetVisible(detailItemSet, true);
  } else {
    SetVisible(detailItemUnlock, state == ItemShopState::Locked);
    // A Priced entity the player cannot pay for gets no button at all: at 500 credits with a
    // balance of 400, all four stay hidden.
    SetVisible(detailItemBuy, state == ItemShopState::Priced && affordable);
    SetVisible(detailItemSell,
               state == ItemShopState::Selected || (state == ItemShopState::Available && affordable));
    SetVisible(detailItemSet, state == ItemShopState::Available);
  }
  SetKey(detailItemDescription, entity->Description());
  SetKey(detailItemTitle, entity->Title());
  FillCharacters(*entity);
}

void WindowShop::FillCharacters(const IShopEntity& entity) {
  // A negative ID means no weapon. The viewer is still told, with a null weapon, so that it does
  // not miss the change.
  IWeaponEntity* weapon = entity.ID() < 0 ? nullptr : entities->GetWeaponByID(entity.ID());
  // The viewer follows the details, so it also shows sidearms, and is not empty when the page opens.
  if (viewer) viewer->Reaction(Message::ItemShopChase, {weapon});
  const Shared<Settings> settings = weapon ? weapon->GetSettings() : nullptr;
  // Without settings the bars keep their last fill.
  if (!settings) return;
  // The fill is the current value over the bar's range, held between 0 and 1: 30 in a range of 120
  // gives 0.25. A setting with no range is divided by 1, so 30 fills the bar. The contains test
  // also keeps operator[] from inserting a zero range to divide by.
  const auto fill = [&](Image* bar, SettingName name) {
    if (bar)
      bar->fillAmount =
          Clamp01(settings->Get(name)->current / (barRanges.contains(name) ? barRanges[name] : 1));
  };
  fill(detailItemDamage, SettingName::Damage);
  fill(detailItemCage, SettingName::Cage);
  fill(detailItemDispersion, SettingName::Scatter);
}

void WindowShop::RefreshStatsIcons(ItemShop& item) {
  Event(Message::RefreshShopItemStats, {MessageType::Request});
  item.SetShopItemStateIcon(*item.entity);
}

void WindowShop::RefreshStatsIcons() {
  // Sent as a Request before the states are read. The shop's own Reaction refreshes on an Answer
  // alone, so this cannot start another round of refreshing there.
  Event(Message::RefreshShopItemStats, {MessageType::Request});
  for (ItemShop* item : ItemsShop()) item->SetShopItemStateIcon(*item->entity);
  FillItemInformation(Detailed());
  // Must follow the loop above, because redrawing a cell's state hides its border.
  if (Detailed()) SetBorder(Detailed()->ID());
  Event(Message::StatisticUpdate);
}

// Changes nothing by itself. The message carries no flags, which is how the confirming window
// tells a question from an answer. Whatever is neither a purchase nor a sale gets the unlock
// texts.
void WindowShop::Ask(IShopEntity* entity, ItemOperationType operation) {
  const bool buying = operation == ItemOperationType::Buy, selling = operation == ItemOperationType::Sell;
  const char* title = buying ? "iBuySure" : selling ? "iSellSure" : "iUnlockSure";
  const char* question = buying ? "iBuySureText" : selling ? "iSellSureText" : "iUnlockSureText";
  Event(Message::ItemShopOperation, {entity, operation, Translate(title), Translate(question)});
}

void WindowShop::BuyDetailedShopEntity() {
  if (Detailed() && Detailed()->IsBuyAvailable()) Ask(Detailed(), ItemOperationType::Buy);
}

void WindowShop::SellDetailedShopEntity() {
  if (Detailed()) Ask(Detailed(), ItemOperationType::Sell);
}

void WindowShop::UnlockDetailedShopEntity() {
  if (Detailed() && Detailed()->State() == ItemShopState::Locked) Ask(Detailed(), ItemOperationType::Unlock);
}

// The result says whether a question was put, not whether anything was bought.
bool WindowShop::BuyItem(const ItemShop* item) {
  item ? Ask(item->entity, ItemOperationType::Buy)
       : Log::Info("[Window Shop] item is empty for Buy process!");
  return item != nullptr;
}

// Equips the detailed entity without a question. The order matters: first the entity is made
// Available, then a waiting selector gets its answer, then the slot is filled, and last the
// selection is settled from the slots as they now stand.
void WindowShop::SetDetailedShopEntity() {
  IShopEntity* entity = Detailed();
  if (!entity) return;
  // The shop sets stackSlot to 0 on ItemChange and CancelPage. Read after the answer, a wait for
  // slot 2 could end with the weapon in slot 0.
  const int slot = stackSlot;  // the answer below ends the selector's wait
  // This leaves the entity Available, since no slot holds it yet; only such a one does a waiting selector
  // take.
  Event(Message::ItemShopOperation, {true, entity, ItemOperationType::Set, true});
  // The leading true keeps the confirming window from opening, and the last one marks the
  // operation as applied.
  Event(Message::SelectItem, {MessageType::Answer, entity, fromEquipment});
  Event(Message::WeaponChase, {entity->ID(), entity->GetItemShopType(), entity->Slot(), slot});
  fromEquipment = false;
  SettleSelection(*entity);
}

// Once the slots have changed: the entity is selected if one of them holds it, and what it displaced is not.
void WindowShop::SettleSelection(IShopEntity& entity) {
  // Closing the gaps moves weapons between slots, so it precedes the two steps that work out what
  // is selected. The Answer at the end makes the shop redraw its cells from the new states.
  CloseStackGaps();
  entity.Select();
  controller->ReselectEntities(entity.Slot());
  Event(Message::RefreshShopItemStats, {MessageType::Answer});
}

// A weapon behind an empty slot would go into no match, and its locked selector could not move it.
void WindowShop::CloseStackGaps() {
  auto* stack = Instance<IStackController>();
  // Packs the primary weapons to the front and keeps their order; next is the first slot not yet
  // settled. With IDs 5, -1, 7 the first stays, the gap is passed over, and 7 is sent from slot 2
  // to slot 1. Without a stack controller the loop does not run.
  for (int slot = 0, next = 0; stack && slot < std::ssize(stack->StackBase()); ++slot) {
    const int id = stack->GetWeaponID(slot);
    if (id == -1) continue;
    if (slot != next) Event(Message::WeaponChase, {id, ItemShopType::ItemPrimary, WeaponSlot::Primary, next});
    ++next;
  }
}

void WindowShop::OnClickReturn() {
  Event(Message::ToHangar);
  // Takes effect at the next SetFilter, which then hides the empty entity's cell.
  emptyAwailable = false;
}

void WindowShop::DoubleClickReaction(const ItemShop& item) {
  // Set here because a cell sends its double click ahead of the plain click that would focus it,
  // and the handlers below act on the detailed entity, not on the cell.
  controller->detailedEntity = item.entity;
  switch (item.entity->State()) {
    case ItemShopState::Locked: return UnlockDetailedShopEntity();
    case ItemShopState::Priced: return BuyDetailedShopEntity();
    case ItemShopState::Available: return SetDetailedShopEntity();
    case ItemShopState::Selected: return;
  }
}

void WindowShop::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  switch (message) {
    case Message::ItemShopBuy:
    case Message::ItemShopSelect:
    case Message::ItemShopClick:
    case Message::ItemDoubleClick: return OnItemMessage(message, parameters.Get<ItemShop>());
    case Message::Result:
    case Message::UpdateProfileInfo:
      if (parameters.Get<bool>()) RefreshStatsIcons();
      return;
    case Message::ItemChange:
    case Message::CancelPage:
      // No selector is waiting any more.
      stackSlot = 0;
      return SetInteractableTab(true);
    case Message::TabShopSelect:
      if (auto* tab = parameters.Get<WindowTabs>()) OnTabSelect(*tab);
      return;
    case Message::AddToStackNew:
      // The same message serves as request and reply. OnConfirmed sends it without a flag, and the
      // reply adds the detailed entity and a true, which stops the shop from replying to itself.
      if (!parameters.Get<bool>() && Detailed())
        Event(message, {Detailed()->ID(), Detailed()->GetItemShopType(), true});
      return;
    case Message::BuyDetailedEntity:
      // Checked here as well, so that with nothing in focus the refresh is skipped too.
      if (!Detailed()) return;
      BuyDetailedShopEntity();
      return RefreshStatsIcons();
    case Message::SelectItem:
      if (parameters.Get<MessageType>() == MessageType::Request) OnSelectionRequest(parameters);
      return;
    case Message::RefreshShopItemStats:
      if (parameters.Get<MessageType>() == MessageType::Answer) RefreshStatsIcons();
      return;
    case Message::ItemShopOperation:
      // The second flag is the player's choice. A question has no flags and a refusal has false
      // there, so both end here.
      if (auto* entity = parameters.Get<IShopEntity>(); entity && parameters.Get<bool>(1))
        OnConfirmed(*entity, parameters.Get<ItemOperationType>());
      return;
    default: return;
  }
}

// The controller, which subscribed long before, has carried the operation out by now.
void WindowShop::OnConfirmed(IShopEntity& entity, ItemOperationType operation) {
  switch (operation) {
    // A sale can empty a slot, so the stack is settled again. Set needs just the sound, since
    // SetDetailedShopEntity settles after its own message.
    case ItemOperationType::Sell: PlaySound(kSaleSound); return SettleSelection(entity);
    case ItemOperationType::Set: return PlaySound(kEquipSound);
    case ItemOperationType::Unlock: return PlaySound(kUnlockSound);
    case ItemOperationType::Buy:
      // A confirmed purchase may still have failed, so the entity's state decides whether there is
      // anything to add to the stack.
      if (!IsOwned(entity.State())) return;
      PlaySound(kPurchaseSound);
      Event(Message::AddToStackNew);
      return SettleSelection(entity);
  }
}

// Sorts out what a cell reports. Clicks and double clicks return early; a purchase or a selection
// goes on to filter the list again and to clear the cell's new mark.
void WindowShop::OnItemMessage(Message message, ItemShop* item) {
  if (!item) return Log::Error("Item is null!");
  if (message == Message::ItemShopClick) return OnItemClick(*item);
  if (message == Message::ItemDoubleClick) return DoubleClickReaction(*item);
  if (message == Message::ItemShopBuy) {
    BuyItem(item);
    RefreshStatsIcons();
  } else {
    Event(Message::ItemChange, {item->entity});
    RefreshStatsIcons(*item);
  }
  SetFilter();
  item->ResetNewStatus();
}

void WindowShop::OnItemClick(ItemShop& item) {
  const auto* state = Instance<IGameStateHandler>();
  // Clicks count while the shop is the current page, so a cell's message on another page does not
  // move the focus.
  if (!state || state->CurrentPage() != Page::Shop) return;
  FillItemInformation(item.entity);
  item.ResetNewStatus();
  SetBorder(item.id);
  if (item.itemShopType == ItemShopType::ItemPrimary)
    Event(Message::ItemShopChase, {entities->GetWeaponByID(item.id)});
}

void WindowShop::OnTabSelect(WindowTabs& tab) {
  CollapseAll();
  // Must be set before the two calls that read it: SetFilter for the cells to show, and
  // FocusShownCategory for the details.
  typeFilter = tab.itemType;
  SetFilter();
  tab.Open();
  FocusShownCategory();
}

// The details belong to the list in view: the rifle's, and its Sell button, have no place over the sidearms.
// The one the player holds of that kind comes first, else the first of the list.
void WindowShop::FocusShownCategory() {
  if (Detailed() && Detailed()->GetItemShopType() == typeFilter) return;
  ItemShop* focus = nullptr;
  for (ItemShop* item : ItemsShop()) {
    if (item->itemShopType != typeFilter || !item->entity) continue;
    // The first cell of the category is a fallback, and the first Selected one replaces it: with
    // Priced, Available, Selected the focus ends on the third. Later Selected cells do not take
    // over.
    if (!focus || (item->entity->State() == ItemShopState::Selected &&
                   focus->entity->State() != ItemShopState::Selected))
      focus = item;
  }
  // In a category with no cells the details stay as they were.
  if (!focus) return;
  FillItemInformation(focus->entity);
  SetBorder(focus->id);
}

// Serves a selector that wants a weapon for its slot. It shows the category, equips the entity the
// slot has now, and then keeps the slot and locks the tabs until the player picks another or
// cancels.
void WindowShop::OnSelectionRequest(const Parameters& parameters) {
  fromEquipment = true;
  auto* entity = parameters.Get<IShopEntity>();
  if (!entity) return Log::Error("[Window Shop] comand to set item type !curentSlotEntity == null!");
  const auto category = parameters.Get<ItemShopType>();
  WindowTabs* tab = GetShopTab(category);
  if (!tab) return;
  // Comes before the tab message, because the filtering which that starts reads it.
  emptyAwailable = parameters.Get<bool>();
  Event(Message::TabShopSelect, {tab, category});
  // Follows the tab message, which may have focused another entity of the category. The requested
  // one has to be in focus for SetDetailedShopEntity to equip it.
  FillItemInformation(entity);
  stackSlot = Int(parameters);
  SetDetailedShopEntity();
  // From here the selector waits.
  stackSlot = Int(parameters);
  // Done after equipping for the same reason as the slot: an ItemChange on the way would free all
  // tabs again.
  SetInteractableTab(category);
  Event(Message::ItemShopClick, {GetItemShop(entity->ID())});
}

void WindowApplyOperation::Describe(Fields<WindowApplyOperation>& fields) {
  fields.Base<Window>()
      .Optional("captionTitle", &WindowApplyOperation::captionTitle)
      .Optional("captionText", &WindowApplyOperation::captionText)
      .Optional("picture", &WindowApplyOperation::picture)
      .Optional("itemTitle", &WindowApplyOperation::itemTitle)
      .Optional("priceTag", &WindowApplyOperation::priceTag)
      .Optional("price", &WindowApplyOperation::price);
}

void WindowApplyOperation::Show(bool show, const Parameters& parameters) {
  Window::Show(show, parameters);
  Owner()->SetAsLastSibling();
}

void WindowApplyOperation::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message == Message::ItemShopOperationAply) Answer(true);
  if (message == Message::ItemShopOperationCancel) Answer(false);
  // Messages with a leading true are answers, this window's own among them, or the shop's direct
  // Set. Without this test an answer would open the window as a new question.
  if (message != Message::ItemShopOperation || parameters.Get<bool>() || !parameters.Has<IShopEntity>())
    return;
  // Kept until the player answers, because the apply and cancel messages are not read for an
  // entity or an operation. ShowPrice below needs both as well.
  entity = parameters.Get<IShopEntity>();
  operationType = parameters.Get<ItemOperationType>();
  SetText(captionTitle, parameters.Get<std::string>(0));
  SetText(captionText, parameters.Get<std::string>(1));
  SetSprite(picture, ShopIconOf(*entity));
  SetKey(itemTitle, entity->Title());
  ShowPrice();
  Log::Info("[WindowApplyOperation] new request come to {} with operation {}", entity->Name(), operationType);
  Show(true);
}

void WindowApplyOperation::ShowPrice() {
  const bool buying = operationType == ItemOperationType::Buy,
             selling = operationType == ItemOperationType::Sell;
  const int cost = entity->GetCost().GetCost(ValutaName::Credits);
  // An unlock and a cost of zero show no price tag.
  SetVisible(priceTag, (buying || selling) && cost > 0);
  // The refund is cut toward zero, so 62.5 is shown as +62. A purchase shows the full cost with no
  // sign.
  const int amount = selling ? static_cast<int>(std::trunc(cost * ShopEntity::kRefund)) : cost;
  SetText(price, Format("{0}{1} {2}", selling ? "+" : "", ToFormatNumberSimple(amount), Translate("iui")));
}

void WindowApplyOperation::Answer(bool applied) {
  // A button's message comes after its tween, so two quick taps may both arrive.
  if (!onScreen) return;
  // Both outcomes are sent: a cancel differs from a consent in the last flag alone.
  Event(Message::ItemShopOperation, {true, entity, operationType, applied});
  Show(false);
}

}  // namespace Qavo::Shooter

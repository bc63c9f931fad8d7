#pragma once

#include "battle/entities/entities_container.h"
#include "battle/entities/item_shop_controller.h"
#include "battle/entities/shooter_services.h"
#include "core/settings/setting_name.h"
#include "games/shooter/ui/item_shop.h"
#include "ui/window.h"

namespace Qavo::Shooter {

// A category of the shop. A click sends TabShopSelect [tab, category].
class WindowTabs : public UIBase, public Sender {
 public:
  static void Describe(Fields<WindowTabs>& fields);
  std::string Description() const override { return "[Window tabs] " + Owner()->name; }

  void Init() override;
  void Collapse() { bodyImage->color = baseColor; }
  void Open() { bodyImage->color = selectionColor; }
  void Show(bool show) { Owner()->SetActive(show); }
  void SetInteractable(bool state) { tabButton->interactable = state; }
  void OnClick();

  ItemShopType itemType = ItemShopType::ItemEmpty;
  Color selectionColor{1, 0.92f, 0.016f, 1};
  Color baseColor{0, 0, 1, 1};
  Handle<Image> bodyImage;

 private:
  void Start() override;

  Handle<Button> tabButton;
};

// Lists what is for sale and details the entity in focus. It changes no entity itself: it asks with
// ItemShopOperation [entity, operation, title, question], and the shop controller acts on the confirmed
// answer.
class WindowShop : public Window {
 public:
  static void Describe(Fields<WindowShop>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void BuyDetailedShopEntity();
  void SellDetailedShopEntity();
  void UnlockDetailedShopEntity();
  // Equips it at once, in the stack slot of the selector that is asking or waiting, or else in the first.
  void SetDetailedShopEntity();
  void OnClickReturn();
  void CloseWindow() { Show(false); }
  bool BuyItem(const ItemShop* item);

  const ItemList<ItemShop>& ItemsShop();
  // Both are null, with an error, when there is none.
  ItemShop* GetItemShop(int id);
  WindowTabs* GetShopTab(ItemShopType category) const;

  void SetInteractableTab(ItemShopType category);
  void SetInteractableTab(bool interactable);
  void CollapseAll();
  void SetFilter();
  void SetBorder(int id);
  void FillItemInformation(IShopEntity* entity);
  void ResetDetailedButtons();
  void FillCharacters(const IShopEntity& entity);
  void RefreshStatsIcons();
  void RefreshStatsIcons(ItemShop& item);
  void DoubleClickReaction(const ItemShop& item);

  Handle<SceneObject> itemsContainer;
  Handle<Image> detailItemDamage, detailItemCage, detailItemDispersion;
  std::map<SettingName, float> barRanges;  // the value that fills a bar; 1 when not given
  Handle<Text> detailItemDescription, detailItemTitle;
  Handle<Button> detailItemBuy, detailItemSell, detailItemSet, detailItemUnlock;

 private:
  void OnCreated() override;
  void AfterShow(const Parameters& parameters) override;
  void AfterHide(const Parameters& parameters) override;

  IShopEntity* Detailed() const { return controller->detailedEntity; }
  void Ask(IShopEntity* entity, ItemOperationType operation);
  void OnItemMessage(Message message, ItemShop* item);
  void OnItemClick(ItemShop& item);
  void OnTabSelect(WindowTabs& tab);
  void FocusShownCategory();
  void OnSelectionRequest(const Parameters& parameters);
  void OnConfirmed(IShopEntity& entity, ItemOperationType operation);
  void SettleSelection(IShopEntity& entity);
  void CloseStackGaps();

  Service<IEntitiesContainer> entities;
  Service<IItemShopController> controller;
  Service<IProfile> profile;
  Handle<ISubscriber> viewer;
  ItemList<ItemShop> itemsShop;
  std::vector<Handle<WindowTabs>> shopTabs;
  ItemShopType typeFilter = ItemShopType::ItemPrimary;
  int stackSlot = 0;
  bool fromEquipment = false;
  bool emptyAwailable = false;  // the list offers the empty entity
};

// Puts the shop's question, and answers ItemShopOperation [true, entity, operation, whether it was applied].
class WindowApplyOperation : public Window {
 public:
  static void Describe(Fields<WindowApplyOperation>& fields);
  std::string Description() const override { return "[WindowApplyExit] " + Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void Show(bool show, const Parameters& parameters = {}) override;

  Handle<Text> captionTitle, captionText;
  Handle<Image> picture;
  Handle<Text> itemTitle;  // the name of the weapon in question
  // What the operation costs or gives back, shown for a purchase and a sale; an unlock is free.
  Handle<SceneObject> priceTag;
  Handle<Text> price;

 private:
  void ShowPrice();
  void Answer(bool applied);

  ItemOperationType operationType = ItemOperationType::Unlock;
  Handle<IShopEntity> entity;
};

}  // namespace Qavo::Shooter

#pragma once

#include "battle/entities/entities_container.h"
#include "battle/entities/shooter_services.h"
#include "ui/items/ui_item.h"
#include "ui/options/sets_container.h"
#include "ui/window.h"

namespace Qavo::Shooter {

class ShopEntity;

// An equipment slot: one of the profile's, or one of the weapon stack's, whose index is its id. A click turns
// the shop to its category; it then waits, and takes over the entity that the player buys or picks.
class ItemSelector : public UIItem, public Sender, public virtual ISubscriber {
 public:
  static void Describe(Fields<ItemSelector>& fields);
  ItemSelector() { id = -1; }

  std::string Description() const override { return "[Window Select Item] "; }
  // [index, category, slot, allows the empty entity, is stacked, shows its index]
  void Initialize(const Parameters& parameters) override;
  void Reaction(Message heard, const Parameters& parameters = {}) override;

  virtual void OnClick();
  void CloseWindow() { Owner()->SetActive(false); }
  void SetActiveElement(int entityID);

  ItemShopType category = ItemShopType::ItemEmpty;
  WeaponSlot slot = WeaponSlot::None;
  bool allowEmptyElements = false;
  bool isStacked = false;
  Message message = Message::WeaponChase;  // sent as [entity id, category, slot, index] on a change
  int firstIndex = 0;                      // the number shown for index 0

  Handle<Image> itemIcon, selectionBorder;
  Handle<Text> indexTitle, itemTitle;
  Handle<SceneObject> lockElement;

 private:
  void Start() override;
  void OnDisabled() override { SetWaiting(false); }

  int HeldId() const;
  bool Takes(const IShopEntity& entity) const;
  void SendChangingEvent(IShopEntity& entity);
  void Show(IShopEntity* entity);
  void SetWaiting(bool waiting);
  void OnItemChange(IShopEntity* entity);
  // A stack slot is locked while one before it is empty.
  void CheckSlots();

  Service<IEntitiesContainer> entities;
  Service<IStackController> stack;
  Service<IProfile> profile;
  Handle<Button> button;
  Handle<IShopEntity> currentEntity;
  bool isActiveSelection = false;
};

// The weapon stack's selectors.
class WindowGuns : public Window {
 public:
  static void Describe(Fields<WindowGuns>& fields);
  void CloseWindow() { Show(false); }

  Handle<SceneObject> gunsScroller, itemScroller, itemContentContainer;
  int slotsCount = 0;

 private:
  void Start() override;

  ItemList<ItemSelector> selectors;
};

// A named outfit of the cloakroom.
class CloakSet : public Component, public Sender, public ICloakSet {
 public:
  static void Describe(Fields<CloakSet>& fields);

  std::vector<Shared<ShopEntity>> elements;
  std::string setsIcon;
  Color setsColor{1, 1, 1, 1};
};

}  // namespace Qavo::Shooter

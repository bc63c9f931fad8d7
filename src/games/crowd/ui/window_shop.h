#pragma once

#include "games/crowd/ui/shop_items.h"
#include "ui/panels/drag_snapper.h"
#include "ui/window.h"

namespace Qavo::Crowd {

// Lists the skins or effects of one group, to try on, buy and wear.
class WindowObjectsCrowdShop : public Window {
 public:
  static void Describe(Fields<WindowObjectsCrowdShop>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  ReferenceType refType = ReferenceType::Units;
  ObjectGroup group = ObjectGroup::None;
  Handle<SceneObject> root;
  Handle<ToggleGroup> skinsToggleGroup;
  Handle<DragSnapper> dragger;
  Handle<Text> skinNameText;
  Handle<SceneObject> skinInformerPlacer;
  Handle<Button> purchaseButtonMoney, closeButton;
  Handle<SceneObject> purchaseButtonParent, priceParent, buttonsParent;

 private:
  void AfterShow(const Parameters& parameters) override;
  void UpdateItemsOrders();
  void SetupCurrentPurchase(DataObjectCrowd* record);
  void UpdateInfo();
  void OnPurchaseMoneyClick();

  Handle<DataObjectsCrowd> dataObjects;
  std::map<std::string, Handle<ItemObjectCrowd>> items;  // by record id
  Handle<ItemSkinInformer> skinInformer;
  Handle<DataObjectCrowd> dataToPurchase;
  Handle<ItemPriceView> itemPrice;
};

// Shows [DataUnitCrowd], a skin that has just become available.
class WindowSkinUnlocked : public Window {
 public:
  static void Describe(Fields<WindowSkinUnlocked>& fields);

  Handle<Image> skinIcon;
  Handle<Text> skinName;

 private:
  void AfterShow(const Parameters& parameters) override;
};

}  // namespace Qavo::Crowd

/*
 * Runs the shop from the list to the purchase. AfterShow builds and sorts the rows and selects the
 * worn record; an ItemClick then reaches Reaction, which makes the clicked record the current one
 * and redraws its details. The window listens to that one record, so a change in it, such as a
 * purchase, comes back through UpdateInfo. The second window shows a single skin and keeps no
 * state.
 */
#include "games/crowd/ui/window_shop.h"

#include "core/data/payer.h"
#include "core/formats/text_format.h"

namespace Qavo::Crowd {

void WindowObjectsCrowdShop::Describe(Fields<WindowObjectsCrowdShop>& fields) {
  using Shop = WindowObjectsCrowdShop;
  fields.Base<Window>()
      .Optional("refType", &Shop::refType)
      .Optional("group", &Shop::group)
      .Required("root", &Shop::root)
      .Required("skinsToggleGroup", &Shop::skinsToggleGroup)
      .Optional("dragger", &Shop::dragger)
      .Optional("skinNameText", &Shop::skinNameText)
      .Required("skinInformerPlacer", &Shop::skinInformerPlacer)
      .Required("purchaseButtonMoney", &Shop::purchaseButtonMoney)
      .Required("purchaseButtonParent", &Shop::purchaseButtonParent)
      .Required("priceParent", &Shop::priceParent)
      .Required("buttonsParent", &Shop::buttonsParent)
      .Required("closeButton", &Shop::closeButton);
}

void WindowObjectsCrowdShop::Init() {
  Window::Init();
  purchaseButtonMoney->onClick.Add(this, &WindowObjectsCrowdShop::OnPurchaseMoneyClick);
  OnPress(closeButton, [this] { Close(-1); });
  // Looked up once by refType; AfterShow and the sorting depend on it.
  dataObjects = GetDatas<DataObjectsCrowd>(refType);
}

void WindowObjectsCrowdShop::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  // Two shops list effects; the hidden one must not take up, and wear, the other's picks.
  if (message != Message::ItemClick || !onScreen || parameters.Get<ReferenceType>() != refType) return;
  SetupCurrentPurchase(parameters.Get<DataObjectCrowd>());
  UpdateInfo();
}

void WindowObjectsCrowdShop::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  const std::vector<DataObjectCrowd*> list = dataObjects->GetItems(group);
  // Rows are created on the first showing that has records and reused by id afterwards. Later
  // showings only reorder and select, so each record listed then needs a row from that first time.
  if (items.empty()) {
    for (DataObjectCrowd* record : list)
      items[record->id] = Create<ItemObjectCrowd>(UIItemType::ItemObject, root, {record, skinsToggleGroup});
    if (dragger) dragger->SetItemCount(static_cast<int>(items.size()));
  }
  UpdateItemsOrders();
  const auto worn = std::ranges::find_if(list, &DataObjectCrowd::isCurrent);
  // When nothing in this group is worn, no row is selected.
  if (worn != list.end()) items[(*worn)->id]->Select();
}

void WindowObjectsCrowdShop::UpdateItemsOrders() {
  std::vector<DataObjectCrowd*> list = dataObjects->GetItems(group);
  // Sorts by a pair in which false comes before true, so available records lead and order decides
  // within each half. An available record of order 7 gives (false, 7) and stands before a locked
  // one of order 2, (true, 2).
  std::ranges::stable_sort(list, {}, [this](const DataObjectCrowd* record) {
    return std::pair(!record->Available(payer), record->Reference()->order);
  });
  for (int index = 0; const DataObjectCrowd* record : list)
    items[record->id]->Owner()->SetSiblingIndex(index++);
}

void WindowObjectsCrowdShop::SetupCurrentPurchase(DataObjectCrowd* record) {
  // The old record is let go before the new one is taken, so only the current pick triggers
  // UpdateInfo. Picking the same record again still leaves a single subscription.
  if (dataToPurchase) dataToPurchase->OnChangedItem.Remove(this);
  dataToPurchase = record;
  if (record) record->OnChangedItem.Add(this, &WindowObjectsCrowdShop::UpdateInfo);
}

void WindowObjectsCrowdShop::UpdateInfo() {
  if (!dataToPurchase) return;
  const ReferenceObjectCrowd& design = *dataToPurchase->Reference();
  SetText(skinNameText, Translate(design.Name()));
  // Created at the first pick, then only given the new record.
  if (skinInformer) {
    skinInformer->UpdateItem(dataToPurchase);
  } else {
    skinInformer = Create<ItemSkinInformer>(UIItemType::ItemSkinInformer, skinInformerPlacer,
                                            {dataToPurchase, dataObjects});
  }
  const bool locked = !dataToPurchase->Available(payer);
  SetVisible(buttonsParent, locked);
  // A locked record that cannot be bought shows buttonsParent without the purchase part; an
  // available one shows neither.
  SetVisible(purchaseButtonParent, locked && design.CanBuy());
  if (locked && design.CanBuy()) {
    // The price is read only once CanBuy holds. A price that fails its check still shows, but the
    // button cannot be pressed.
    purchaseButtonMoney->interactable = design.priceResource->Check(payer);
    ShowPrice(itemPrice, priceParent, design.priceResource.get());
  }
}

void WindowObjectsCrowdShop::OnPurchaseMoneyClick() {
  // Nothing is redrawn here; that is left to the record's OnChangedItem.
  if (dataToPurchase) dataToPurchase->Buy(payer);
}

void WindowSkinUnlocked::Describe(Fields<WindowSkinUnlocked>& fields) {
  fields.Base<Window>()
      .Required("skinIcon", &WindowSkinUnlocked::skinIcon)
      .Optional("skinName", &WindowSkinUnlocked::skinName);
}

void WindowSkinUnlocked::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  const auto* skin = parameters.Get<DataUnitCrowd>();
  if (!skin) return;
  SetSprite(skinIcon, skin->Reference()->Icon());
  SetText(skinName, Translate(skin->Reference()->Name()));
}

}  // namespace Qavo::Crowd

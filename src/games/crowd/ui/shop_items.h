#pragma once

#include "engine/widgets/toggle.h"
#include "games/crowd/data/data_objects.h"
#include "games/crowd/ui/color_set.h"
#include "ui/items/item_price_view.h"
#include "ui/items/item_skin_informer_base.h"

namespace Qavo::Crowd {

// Shows the price in `view`, which is made under `parent` the first time.
void ShowPrice(Handle<ItemPriceView>& view, SceneObject* parent, IPrice* price);

// A card of the shop's grid. Switching it on sends the hub ItemClick [record, its ReferenceType].
class ItemObjectCrowd : public UIItem {
 public:
  static void Describe(Fields<ItemObjectCrowd>& fields);

  // [DataObjectCrowd, ToggleGroup]
  void Initialize(const Parameters& parameters) override;
  void Select();
  void OnItemClick();

  Handle<Image> skinIcon;
  Handle<SceneObject> lockedBG, shoreImagePlacer, usedSkinCheckIcon;
  Handle<Toggle> skinToggle;
  std::vector<ColorSet> colors;
  Handle<Image> back, gradient;
  Handle<SceneObject> pricePlacement;

 private:
  void UpdateData();

  Handle<DataObjectCrowd> dataObject;
  Handle<ItemPriceView> itemPrice;
};

// The shop's detail panel: wear the object, or see what unlocks it.
class ItemSkinInformer : public ItemSkinInformerBase {
 public:
  // [DataObjectCrowd, DataObjectsCrowd]
  void Initialize(const Parameters& parameters) override;
  void UpdateItem(DataObjectCrowd* record);

 private:
  void SelectSkin() override { dataObjects->SetCurrent(dataObject); }

  Handle<DataObjectsCrowd> dataObjects;
  Handle<DataObjectCrowd> dataObject;
};

// A row of icon, text and icon.
class ItemOfferView : public UIItem {
 public:
  static void Describe(Fields<ItemOfferView>& fields);

  // [left icon's path, text key, right icon's path]; an empty one leaves its part as it is.
  void Initialize(const Parameters& parameters) override;

  Handle<Image> leftIcon, rightIcon;
  Handle<Text> middleText;
};

}  // namespace Qavo::Crowd

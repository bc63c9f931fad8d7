#pragma once

#include "games/hero/data/records.h"
#include "games/hero/ui/strip.h"
#include "ui/items/item_skin_informer_base.h"

namespace Qavo::Hero {

// [skin, toggle group]
class ItemLevelSkin : public StripCell {
 public:
  void Initialize(const Parameters& parameters) override;

 private:
  void SendClick() override;

  Handle<DataUnitHero> dataHero;
};

// The detail of one skin, which follows that skin's changes. [skin]
class ItemLevelSkinInfo : public UIItem {
 public:
  static void Describe(Fields<ItemLevelSkinInfo>& fields);

  void Init() override;
  void Initialize(const Parameters& parameters) override { UpdateItem(parameters.Get<DataUnitHero>()); }
  void UpdateItem(DataUnitHero* skin);

  Handle<Button> playButton;  // wears the skin
  Handle<SceneObject> selectedTextPlacer, lockedTextPlacer;
  Handle<Text> additionalCaptionText;  // names a skin that is available without being bought
  Handle<Text> nameText, typeText;

 private:
  void Refresh();

  Handle<DataUnitHero> dataUnit;
};

// A detail with the progress of the skin's requirement.
class ItemSkinInformer : public ItemSkinInformerBase {
 public:
  void Initialize(const Parameters& parameters) override { UpdateItem(parameters.Get<DataUnitHero>()); }
  void UpdateItem(DataUnitHero* skin);

 private:
  void SelectSkin() override;

  Handle<DataUnitHero> dataUnit;
};

// The gallery. The hero tries on whichever skin is chosen in it.
class WindowLevelSkins : public StripWindow {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;

 private:
  void AfterShow(const Parameters& parameters) override;

  Handle<ItemLevelSkinInfo> skinInformer;
};

// [skin]
class ItemSkinOffer : public UIItem {
 public:
  static void Describe(Fields<ItemSkinOffer>& fields);

  void Initialize(const Parameters& parameters) override;
  void OnItemClick();

  Handle<Image> skinIcon;
  Handle<Button> applySkinButton;

 private:
  void Init() override;

  Handle<DataUnitHero> dataUnit;
};

// Offers up to three skins that the player lacks, and announces the chosen one with RentSkin.
class WindowRentSkins : public Window {
 public:
  static void Describe(Fields<WindowRentSkins>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> skinsOfferPlacer;

 private:
  void AfterShow(const Parameters& parameters) override;

  ItemList<ItemSkinOffer> skinOfferItems;
};

}  // namespace Qavo::Hero

#pragma once

#include "engine/widgets/slider.h"
#include "games/hero/data/records.h"
#include "games/hero/ui/strip.h"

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
class SkinDetail : public UIItem {
 public:
  void Initialize(const Parameters& parameters) override { UpdateItem(parameters.Get<DataUnitHero>()); }
  virtual void UpdateItem(DataUnitHero* skin);

 protected:
  virtual void Refresh() = 0;
  void Wear();

  Handle<DataUnitHero> dataUnit;
};

class ItemLevelSkinInfo : public SkinDetail {
 public:
  static void Describe(Fields<ItemLevelSkinInfo>& fields);

  void Init() override;

  Handle<Button> playButton;  // wears the skin
  Handle<SceneObject> selectedTextPlacer, lockedTextPlacer;
  Handle<Text> additionalCaptionText;  // names a skin that is available without being bought
  Handle<Text> nameText, typeText;

 private:
  void Refresh() override;
};

// A detail with the progress of the skin's requirement.
class ItemSkinInformer : public SkinDetail {
 public:
  static void Describe(Fields<ItemSkinInformer>& fields);

  void UpdateItem(DataUnitHero* skin) override;
  void ChangeSelectionText();

  Handle<SceneObject> selectedContainer, unawailableContainer, selectCaption, selectedCaption;
  Handle<Text> unitTypeCaption, progressText, taskCaptionText;
  Handle<Slider> progressSlider;
  Handle<Toggle> selectionToggle;

 private:
  void Refresh() override;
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

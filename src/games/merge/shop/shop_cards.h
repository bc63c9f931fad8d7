#pragma once

#include "core/data/data_bonuses.h"
#include "games/merge/data/data_unit.h"
#include "ui/items/item_price_view.h"

namespace Qavo::Merge {

// What the shop does for its cards. Parameters are told apart by type, so each has its own.
struct ShowNoSlotCaptionDelegate : std::function<void()> {};
struct OpenGemShopWindow : std::function<void()> {};
struct OpenExchangeWindowFromShop : std::function<void()> {};

// The unit level that something waits for: [RequirementUnitLevel].
class ItemRequirementViewMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemRequirementViewMergeGames>& fields);

  void Initialize(const Parameters& parameters) override;
  void SetValue(std::string text) { SetText(levelText, std::move(text)); }

  Handle<Text> levelText;
  Handle<Image> unitIcon;
};

// A unit on sale: [DataUnit, ShowNoSlotCaptionDelegate, OpenGemShopWindow].
class ItemShopUnitMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemShopUnitMergeGames>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Text> unitName, levelText, saleText;
  Handle<Image> unitIcon, backImage, btnBackImage, imageRequirement;
  Shared<Sprite> imgGoldPriceButton, imgGemPriceButton, imgADSPriceButton, imgUnavailableButton;
  Handle<SceneObject> saleIcon, levelcontainer, charactersPlacer, buyButtonPlacer;
  Handle<Button> buttonBuy;

 private:
  void OnEnabled() override { UpdateItem(); }
  void UpdateItem();
  void ShowOffer(IPrice& price);
  void ShowRequirement(RequirementUnitLevel& requirement);
  void Buy();

  Handle<DataUnit> unitData;
  Handle<ItemPriceView> priceView;
  Handle<IUIItem> requirementView;
  ItemList<> charDescriptors;
  bool charsIsRedrawn = false;  // the bars show the unit's real values
  ShowNoSlotCaptionDelegate onShowDelegate;
  OpenGemShopWindow openGemShop;
};

// One grade of a bonus, owned, next or locked: [ReferenceBonusGrade, DataPermanentBonus,
// OpenExchangeWindowFromShop].
class ItemShopOthersMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemShopOthersMergeGames>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Text> unitName, descriptionText, ownedText, saleText;
  Handle<Image> unitIcon;
  Handle<Button> buttonBuy;
  Handle<SceneObject> buttonContextPlacer, imageLock, imageOwned;

  Handle<ReferenceBonusGrade> referenceGrade;

 private:
  void OnEnabled() override { UpdateItem(); }
  void UpdateItem();
  void Buy();

  Handle<DataPermanentBonus> bonusData;
  Handle<ItemPriceView> buttonBuyItem;
  OpenExchangeWindowFromShop openExchangeWindow;
};

}  // namespace Qavo::Merge

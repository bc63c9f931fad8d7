#pragma once

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "games/merge/shop/shop_cards.h"
#include "games/merge/ui/screen_helpers.h"
#include "ui/window.h"

namespace Qavo::Merge {

// TypeA switches off the cards that are scrolled out of view.
NAMED_ENUM(OptimazingType, None = 0, TypeA = 1, TypeB = 2);

// The units on one tab, and the grades of the shop's bonuses on the other.
class WindowShopMergeGame : public Window {
 public:
  static constexpr int kOthersTab = 1;  // in the page request

  static void Describe(Fields<WindowShopMergeGame>& fields);
  void Init() override;
  void ShowNoSlotCaption() { noSlotsCaption.Show(*this, noSlotsCaptionPlacer, timeToShowNoSlotCaption); }
  // For the unit list's scroll event. From the first call on, the cards keep their places.
  void UpdateUnitItemsView();

  OptimazingType optimisation = OptimazingType::None;
  Handle<Rect> scrollSeparator;  // what counts as in view
  Handle<ScrollView> unitsScroller, bonusesScroller;
  Handle<ContentFitter> unitsSizeFitter;
  Handle<LayoutGroup> unitsGroup;
  Handle<Button> btnTabUnits, btnTabOthers;
  Handle<SceneObject> imgTabUnits, imgTabUnitsDisabled, unitElementsPlacer, unitPlacer;
  Handle<SceneObject> imgTabOthers, imgTabOthersDisabled, othersPlacer;
  Handle<SceneObject> othersElementsPlacer;  // its first child is a header
  Handle<SceneObject> noSlotsCaptionPlacer;
  int timeToShowNoSlotCaption = 2;              // seconds
  Shared<ReferencePriceAds> priceShopCloseAds;  // tried at every fifth closing
  std::string dataResourceCloseCounterId = "resources.shopCloseCount";

 private:
  struct Offer {
    ReferenceBonusGrade* grade;
    DataPermanentBonus* bonus;
  };

  void AfterShow(const Parameters& parameters) override;
  void AfterHide(const Parameters& parameters) override;
  void SetTab(bool others);
  void CreateUnitCards();
  void CreateBonusCells();
  void SortBonusCells();
  // The grades that can be bought now, then the later ones, then those owned.
  static std::vector<Offer> OffersInOrder();

  ItemList<ItemShopUnitMergeGames> unitsItems;
  ItemList<ItemShopOthersMergeGames> bonusItems;
  TimedCaption noSlotsCaption;
};

}  // namespace Qavo::Merge

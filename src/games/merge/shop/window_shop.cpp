/*
 * Runs the shop window and its two tabs, units and bonuses. The cards of a tab are built when it
 * is first opened and then kept; they redraw themselves, while the window only reorders bonus
 * cells and switches off unit cards that are out of view. Buying is left to the cards, which get
 * callbacks from here for the cases that need the window: no free slot, too few gems, or a trip to
 * the exchange. Hiding the window counts closings, and some of them pay the ad price.
 */
#include "games/merge/shop/window_shop.h"

#include <cmath>

#include "core/data/data_values.h"
#include "core/data/payer.h"
#include "ui/hub.h"

namespace Qavo::Merge {
namespace {

constexpr double kAdFreeSeconds = 30;
constexpr double kClosingsPerAd = 5;

}  // namespace

void WindowShopMergeGame::Describe(Fields<WindowShopMergeGame>& fields) {
  using Self = WindowShopMergeGame;
  fields.Base<Window>()
      .Optional("optimisation", &Self::optimisation)
      .Required("scrollSeparator", &Self::scrollSeparator)
      .Required("unitsScroller", &Self::unitsScroller)
      .Required("bonusesScroller", &Self::bonusesScroller)
      .Required("unitsSizeFitter", &Self::unitsSizeFitter)
      .Required("unitsGroup", &Self::unitsGroup)
      .Required("btnTabUnits", &Self::btnTabUnits)
      .Required("btnTabOthers", &Self::btnTabOthers)
      .Optional("imgTabUnits", &Self::imgTabUnits)
      .Optional("imgTabUnitsDisabled", &Self::imgTabUnitsDisabled)
      .Required("unitElementsPlacer", &Self::unitElementsPlacer)
      .Required("unitPlacer", &Self::unitPlacer)
      .Optional("imgTabOthers", &Self::imgTabOthers)
      .Optional("imgTabOthersDisabled", &Self::imgTabOthersDisabled)
      .Required("othersPlacer", &Self::othersPlacer)
      .Required("othersElementsPlacer", &Self::othersElementsPlacer)
      .Required("noSlotsCaptionPlacer", &Self::noSlotsCaptionPlacer)
      .Optional("timeToShowNoSlotCaption", &Self::timeToShowNoSlotCaption)
      .Optional("priceShopCloseAds", &Self::priceShopCloseAds)
      .Optional("dataResourceCloseCounterId", &Self::dataResourceCloseCounterId)
      .Operation("UpdateUnitItemsView", &Self::UpdateUnitItemsView);
}

void WindowShopMergeGame::Init() {
  Window::Init();
  OnPress(btnTabUnits, [this] { SetTab(false); });
  OnPress(btnTabOthers, [this] { SetTab(true); });
}

void WindowShopMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // Both lists stay fixed until the tutorial is over.
  unitsScroller->vertical = bonusesScroller->vertical = IsTutorialOver();
  ShowShopResources();
  // Any other number opens the units.
  SetTab(parameters.Get<int>() == kOthersTab);
}

void WindowShopMergeGame::AfterHide(const Parameters& parameters) {
  Window::AfterHide(parameters);
  SetVisible(noSlotsCaptionPlacer, false);
  auto* closings = GetData<DataResource>(ReferenceType::Resources, dataResourceCloseCounterId);
  // Returns before the increment, so closings in this early period are not counted at all, rather
  // than merely shown without an ad.
  if (!firstHideComplete || Time::Now() <= kAdFreeSeconds || !closings) return;
  closings->Increment(1);
  // The counter is not reset here; the remainder picks out every fifth closing. At 10 it is 0 and
  // the price is paid, at 12 it is 2 and nothing happens.
  if (priceShopCloseAds && std::fmod(closings->value, kClosingsPerAd) == 0) priceShopCloseAds->Pay(payer);
}

// Shows one tab and hides the other, then makes sure its content exists. OthersClick goes out
// whenever the bonuses open, also when AfterShow opens them directly.
void WindowShopMergeGame::SetTab(bool others) {
  ShowTab(!others, imgTabUnits, imgTabUnitsDisabled, unitPlacer);
  ShowTab(others, imgTabOthers, imgTabOthersDisabled, othersPlacer);
  if (!others) return CreateUnitCards();
  CreateBonusCells();
  Hub::Send(Message::OthersClick);
}

void WindowShopMergeGame::CreateUnitCards() {
  const auto* units = GetDatas<DataUnits>(ReferenceType::Units);
  // Cards are built once. If the records are not there yet, nothing is created and the next
  // opening of the tab tries again.
  if (!unitsItems.empty() || !units) return;
  // The callbacks capture this window, so the cards that hold them must not outlive it.
  const ShowNoSlotCaptionDelegate noSlot{[this] { ShowNoSlotCaption(); }};
  const OpenGemShopWindow noGems{[this] { Event(Message::SetPage, {Page::GemShop, Page::Shop}); }};
  for (DataUnit* unit : units->Records()) {
    // The card dereferences its reference without a test, so records that lack one get no card.
    if (unit->Reference())
      unitsItems.Add(UIItemType::ItemShopUnit, unitElementsPlacer, {unit, noSlot, noGems});
  }
  UpdateUnitItemsView();
}

void WindowShopMergeGame::UpdateUnitItemsView() {
  if (unitsItems.empty()) return;
  // The order matters. The layout is flushed first so that the cards have their places, then the
  // fitter and group are switched off; otherwise the group would close the gaps left by inactive
  // cards and move the rest.
  Layout::Flush();
  unitsSizeFitter->SetEnabled(false);
  unitsGroup->SetEnabled(false);
  if (optimisation != OptimazingType::TypeA) return;
  const auto view = scrollSeparator->WorldCorners();
  for (const ItemShopUnitMergeGames* card : unitsItems) {
    const auto corners = card->rectTransform->WorldCorners();
    // Keeps cards that overlap the view vertically, with corner 0 as the bottom and 1 as the top.
    // For a view from 0 to 100, a card from -20 to 10 stays active and one from 110 to 130
    // doesn't. Touching an edge counts as overlap.
    card->Owner()->SetActive(view[0].y <= corners[1].y && view[1].y >= corners[0].y);
  }
}

std::vector<WindowShopMergeGame::Offer> WindowShopMergeGame::OffersInOrder() {
  std::vector<Offer> offers;
  for (DataPermanentBonus* bonus :
       GetDatas<DataPermanentBonuses>(ReferenceType::PermatentBonuses)->Records()) {
    if (!bonus->Reference() || bonus->Reference()->place != BonusPlace::Shop) continue;
    for (const auto& grade : bonus->Reference()->grades->items) {
      // Level 0 is not for sale, so it gets no cell.
      if (grade->level > 0) offers.push_back({grade.get(), bonus});
    }
  }
  std::ranges::stable_sort(offers, {}, [](const Offer& offer) {
    // Next grades come first, then the locked ones, then the owned. If the next grade of five is
    // 3, the order is 3, 4, 5, 1, 2. A bonus with no next grade falls wholly into the last group.
    // The sort is stable, so bonuses that tie keep the order of their records.
    const ReferenceBonusGrade* next = offer.bonus->NextGrade();
    const int group = offer.grade == next ? 0 : next && offer.grade->level > next->level ? 1 : 2;
    return std::pair(group, offer.grade->level);
  });
  return offers;
}

void WindowShopMergeGame::CreateBonusCells() {
  auto* bonuses = GetDatas(ReferenceType::PermatentBonuses);
  if (!bonusItems.empty() || !bonuses) return;
  const OpenExchangeWindowFromShop exchange{[this] {
    Event(Message::SetPage, {Page::CurrencyExchange, Page::Shop});
  }};
  for (const Offer& offer : OffersInOrder()) {
    bonusItems.Add(UIItemType::ItemShopOthers, othersElementsPlacer, {offer.grade, offer.bonus, exchange});
  }
  bonuses->OnChangedCollection.AddOnce(this, &WindowShopMergeGame::SortBonusCells);
}

void WindowShopMergeGame::SortBonusCells() {
  // Cells are moved, not rebuilt, and matched by the identity of their grade. Indices are handed
  // out in rising order from 1, so placing one cell doesn't disturb those already placed.
  int position = 1;
  for (const Offer& offer : OffersInOrder()) {
    for (const ItemShopOthersMergeGames* cell : bonusItems) {
      if (cell->referenceGrade.Get() == offer.grade) cell->Owner()->SetSiblingIndex(position++);
    }
  }
}

}  // namespace Qavo::Merge

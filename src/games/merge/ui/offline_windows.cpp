/*
 * Leads from loading to the consent page or the game, then offers the gold earned while away.
 * ToNext picks the page and may start a routine that opens the offline window and afterwards the
 * rating helper. That window pays through the board's GetOfflineEarning, in the way of the button
 * pressed. Its isGetReward flag decides whether hiding the window pays the plain amount.
 */
#include "games/merge/ui/offline_windows.h"

#include "core/data/data_values.h"
#include "core/data/profile_base.h"
#include "core/formats/number_format.h"
#include "core/registry/coroutines.h"
#include "games/merge/ui/screen_helpers.h"
#include "ui/hub.h"

namespace Qavo::Merge {

void WindowLoadingScreen::Describe(Fields<WindowLoadingScreen>& fields) {
  // The base has the same name, so it needs its namespace; unqualified, the name would mean this
  // class.
  fields.Base<Qavo::WindowLoadingScreen>()
      .Optional("privatePolicyKey", &WindowLoadingScreen::privatePolicyKey)
      .Required("rateUsHelper", &WindowLoadingScreen::rateUsHelper);
}

void WindowLoadingScreen::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::PrivatePolicyAgreed) {
    // Stored before the base reacts, so that a ToNext called in answer finds the consent given and
    // does not ask again.
    if (auto* consent = GetData<DataString>(ReferenceType::Strings, privatePolicyKey)) consent->Set("yes");
  }
  Qavo::WindowLoadingScreen::Reaction(message, parameters);
}

void WindowLoadingScreen::ToNext() {
  const auto* consent = GetData<DataString>(ReferenceType::Strings, privatePolicyKey);
  // Only a record that exists and is empty asks for consent; without a record the game opens
  // directly.
  if (consent && consent->value.empty()) return Event(Message::RequestPage, {Page::PrivatePolicy});
  Event(Message::RequestPage, {Page::Base});
  if (IsTutorialOver() && Board()->GetOfflineEarningValue() > 0) {
    // Started with no owner, since this window may be gone before the routine ends.
    StartStaticCoroutine(nullptr, OfflineEarningRoutine(rateUsHelper));
  }
}

// The helper is taken by value, so the coroutine keeps its own copy; a reference into the window
// would dangle once the window is destroyed.
Routine WindowLoadingScreen::OfflineEarningRoutine(RateUsHelperMergeGames rateUs) {
  co_await NextFrame();
  Hub::RequestPage(Page::OfflineEarning);
  // The new windows have each asked the queue for a page as they hid. Until it has answered them, a page put
  // in it would come at once and close this one unseen.
  co_await NextFrame();
  co_await NextFrame();
  rateUs.Init(Instance<IProfileCommon>());
}

void WindowOfflineEarningMergeGame::Describe(Fields<WindowOfflineEarningMergeGame>& fields) {
  using Self = WindowOfflineEarningMergeGame;
  fields.Base<Window>()
      .Optional("txtMoneyAmount", &Self::txtMoneyAmount)
      .Required("cntADSButton", &Self::cntADSButton)
      .Required("cntGemButton", &Self::cntGemButton)
      .Required("btnADS", &Self::btnADS)
      .Required("btnGem", &Self::btnGem)
      .Optional("soundOnExitClick", &Self::soundOnExitClick)
      .Operation("OnExitButtonClick", &Self::OnExitButtonClick);
}

void WindowOfflineEarningMergeGame::Init() {
  Window::Init();
  // The exit button is not wired here: OnExitButtonClick is offered by name in Describe.
  OnPress(btnADS, &WindowOfflineEarningMergeGame::OnAdsButtonClick, -1);
  OnPress(btnGem, &WindowOfflineEarningMergeGame::OnGemButtonClick, -1);
}

void WindowOfflineEarningMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  dataSlots = Board();
  // Reset at each showing, or a flag left from the last one would keep AfterHide from paying.
  isGetReward = false;
  SetText(txtMoneyAmount, ToFormatNumber(dataSlots->GetOfflineEarningValue()));
  const ReferenceSlots& design = *dataSlots->Reference();
  ShowPrice(buttonADS, UIItemType::ItemPriceViewEarningPink, cntADSButton,
            design.offLineEarningAdsPrice.get());
  ShowPrice(buttonGetGem, UIItemType::ItemPriceViewEarningGreen, cntGemButton,
            design.offLineEarningGemsPrice.get());
}

void WindowOfflineEarningMergeGame::AfterHide(const Parameters& parameters) {
  Window::AfterHide(parameters);
  // Catches the ways out that no button handler has claimed, so gold is not lost when the window
  // is simply closed.
  if (!isGetReward) OnExitButtonClick();
}

void WindowOfflineEarningMergeGame::OnExitButtonClick() {
  if (dataSlots) dataSlots->GetOfflineEarning(payer, OfflineEarningGettingType::Usual);
}

void WindowOfflineEarningMergeGame::OnAdsButtonClick() {
  // A refused ad leaves the window open and the flag false, so leaving afterwards still pays the
  // plain amount.
  if (!dataSlots->GetOfflineEarning(payer, OfflineEarningGettingType::Ads)) {
    Log::Error("Can't get ads bonus: {0}", dataSlots->Reference()->offLineEarningAdsPrice->id);
    return WarnNoVideo();
  }
  PlaySound(soundOnExitClick);
  // Set before the page changes, because the change hides this window and AfterHide would then
  // collect the plain amount.
  isGetReward = true;
  Event(Message::SetPage, {Page::Main});
}

void WindowOfflineEarningMergeGame::OnGemButtonClick() {
  if (dataSlots->GetOfflineEarning(payer, OfflineEarningGettingType::Gems)) return Close();
  Log::Error("Can't get gem bonus: {0}", dataSlots->Reference()->offLineEarningGemsPrice->id);
  // The player lacks the gems and goes to the shop. Setting the flag first keeps the gold
  // uncollected while this window hides, so it can still be offered later.
  isGetReward = true;
  Hub::RequestPage(Page::GemShop);
}

}  // namespace Qavo::Merge

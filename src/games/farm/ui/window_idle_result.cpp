/*
 * Shows the income that is ready in the slots and offers to double it for the price of an ad.
 * While doubling is available the button starts the payment; otherwise it closes the window. The
 * result arrives in OnAdsComplete, either from the ad or at once when the payment can't start.
 */
#include "games/farm/ui/window_idle_result.h"

#include "core/data/payer.h"
#include "games/farm/data/farm.h"
#include "games/farm/data/slots.h"

namespace Qavo::Farm {

void WindowIdleResult::Describe(Fields<WindowIdleResult>& fields) {
  fields.Base<WindowCounting>()
      .Required("btnAction", &WindowIdleResult::btnAction)
      .Required("buttonBgr", &WindowIdleResult::buttonBgr)
      .Required("buttonText", &WindowIdleResult::buttonText)
      .Optional("adMark", &WindowIdleResult::adMark);
}

void WindowIdleResult::Init() {
  WindowCounting::Init();
  OnClick(btnAction, &WindowIdleResult::Action);
}

void WindowIdleResult::AfterShow(const Parameters& parameters) {
  WindowCounting::AfterShow(parameters);
  val->text = Short(Player::Farm()->CurrentTotalReadyIncome());
  UpdateUI();
}

void WindowIdleResult::OnFrame() {
  if (actuateVal) val->text = Short(Player::Farm()->CurrentTotalReadyIncome());
}

void WindowIdleResult::UpdateUI() {
  canDouble = Player::Farm()->Reference()->timeDailyDouble->Left() <= 0;
  SetSprite(buttonBgr, std::string("UI/Icons/Elements/button_square_") + (canDouble ? "yellow" : "green"));
  buttonText->text = Translate(canDouble ? "idleResult_double" : "idleResult_collect");
  SetVisible(adMark, canDouble);
}

void WindowIdleResult::Action() {
  if (!canDouble) return Close();
  const auto done = AdCallback([this](bool watched) { OnAdsComplete(watched); });
  if (!Player::Farm()->Reference()->dailyDoublePrice->Pay(payer, done)) OnAdsComplete(false);
}

void WindowIdleResult::OnAdsComplete(bool watched) {
  if (!watched) return Hub::RequestPage(Page::AdsError);
  // Stops OnFrame from overwriting the running count.
  actuateVal = false;
  // Read before the slots are doubled, so that an income of 500 counts from 500 to 1000.
  const double income = Player::Farm()->CurrentTotalReadyIncome();
  Player::Farm()->Reference()->timeDailyDouble->Update(payer);
  counter.Run(morvex, income, 2 * income);
  Player::Slots()->DailyDoubleIncome();
  // Comes after the timer's update, because canDouble is read from that timer.
  UpdateUI();
}

}  // namespace Qavo::Farm

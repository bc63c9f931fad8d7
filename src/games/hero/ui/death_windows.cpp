/*
 * Runs the two windows that follow a death: an offer of revival that counts down, and the result
 * of the run. The countdown ends by closing its window and requesting Page::Result, while a
 * watched ad sends RespawnRequest instead. On the result window, record watches and a repeating
 * timer refresh the spin and gift widgets, and a settling time gates the clicks. Play and Escape
 * share one way out, through ToHangar.
 */
#include "games/hero/ui/death_windows.h"

#include "core/formats/number_format.h"
#include "core/formats/time_format.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/game_controller.h"
#include "ui/click_sound.h"

namespace Qavo::Hero {

void WindowDeathHero::Describe(Fields<WindowDeathHero>& fields) {
  using W = WindowDeathHero;
  fields.Base<Window>()
      .Optional("shareButton", &W::shareButton)
      .Required("playButton", &W::playButton)
      .Optional("getGiftButton", &W::getGiftButton)
      .Optional("rollFortuneButton", &W::rollFortuneButton)
      .Optional("getBonusButtonPlace", &W::getBonusButtonPlace)
      .Optional("getBonusCaptionPlace", &W::getBonusCaptionPlace)
      .Optional("rouleteButtonPlace", &W::rouleteButtonPlace)
      .Optional("winPrizeCaptionPlace", &W::winPrizeCaptionPlace)
      .Optional("prizeInCaptionPlace", &W::prizeInCaptionPlace)
      .Optional("amountContainerPlace", &W::amountContainerPlace)
      .Optional("timeAmountText", &W::timeAmountText)
      .Optional("prizeAmountText", &W::prizeAmountText)
      .Optional("requirementChest", &W::requirementChest)
      .Optional("newTopPlace", &W::newTopPlace)
      .Optional("newTopFlourish", &W::newTopFlourish)
      .Optional("soundNewTop", &W::soundNewTop)
      .Optional("resourceGoldId", &W::dataGold)
      .Optional("dataRouleteId", &W::dataRoulete);
}

void WindowDeathHero::Init() {
  Window::Init();
  clicks = Owner()->GetOrAddComponent<CanvasGroup>();
  OnPress(shareButton, [this] { Event(Message::RequestLeaderboard); });
  OnPress(getGiftButton, &WindowDeathHero::OpenGift);
  // Only tests that the spin can be paid; nothing is paid here. SpinPrice is null without a
  // roulette record, and the press then does nothing.
  OnPress(rollFortuneButton, [this] {
    if (SpinPrice() && SpinPrice()->Check(payer)) Hub::ShowPage(Page::Roulette, Page::Result);
  });
  OnPress(playButton, &WindowDeathHero::PlayAgain, -1);
}

void WindowDeathHero::PlayAgain() {
  Vibrate(100);
  Hub::Broadcast(Message::ToHangar);
  Time::SetScale(1);
}

// It has no page to close to, so Escape leaves the run as the play button does.
void WindowDeathHero::Close(float) { PlayAgain(); }

void WindowDeathHero::Initialize() {
  Window::Initialize();
  Watch(dataGold, &WindowDeathHero::UpdateData);
  Watch(dataRoulete, &WindowDeathHero::UpdateData);
}

// Clicks go off here as well as in OnFrame, because the first frame step may come only after a
// tap. The timer starts only with a chest cooldown, which UpdateTimer reads without a test.
void WindowDeathHero::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  settling.Restart();
  clicks->interactable = false;
  Hub::Broadcast(Message::HidePanels);
  Celebrate();
  UpdateData();
  if (requirementChest) WhileShown(1, &WindowDeathHero::UpdateTimer);
}

// Writes the flag anew on each frame, so a value set elsewhere lasts only until the next one.
void WindowDeathHero::OnFrame() {
  Window::OnFrame();
  settling.Step();
  clicks->interactable = settling.Settled();
}

// The best score follows the score once beaten, so a run that holds it at its end has set it. A revival
// starts the score again from 0, and its run is cheered only if it climbs past the best once more.
void WindowDeathHero::Celebrate() {
  // The window is the interface's, which outlives the scene and has no link into it.
  const Handle<GameController> game = GameController::Instance();
  // The test for a score above 0 keeps a run without points from counting as a best when the best
  // is 0 too.
  const bool newTop =
      game && game->HasTop() && game->CurrentScore() > 0 && game->CurrentScore() >= game->TopScore();
  // The exchange runs only for a new best, and stores the plays count while returning the old one.
  // With 12 plays, the first showing compares -1 with 12 and cheers; a second compares 12 with 12
  // and does not.
  const bool first = newTop && std::exchange(celebratedRun, game->TimesPlayed()) != game->TimesPlayed();
  SetVisible(newTopPlace, newTop);
  SetVisible(newTopFlourish, first);
  if (first) PlaySound(soundNewTop);
}

// The pointer is borrowed from the record's reference, so callers use it at once and don't keep
// it.
const IPrice* WindowDeathHero::SpinPrice() const {
  return dataRoulete ? dataRoulete->Reference()->price.get() : nullptr;
}

void WindowDeathHero::UpdateData() {
  const IPrice* price = SpinPrice();
  if (!price) return;
  const bool affordable = price->Check(payer);
  // Writes what is still missing, not the price: at a price of 100 with 70 gold it is 30.
  SetText(prizeAmountText, ToText(price->GetAmount(payer) - dataGold.Value()));
  SetVisible(prizeInCaptionPlace, !affordable);
  SetVisible(amountContainerPlace, !affordable);
  SetVisible(winPrizeCaptionPlace, affordable);
  SetVisible(rouleteButtonPlace, affordable);
}

// Button and caption exclude each other, and a cooldown of exactly 0 counts as ready.
void WindowDeathHero::UpdateTimer() {
  const double left = requirementChest->Left();
  SetVisible(getBonusButtonPlace, left <= 0);
  SetVisible(getBonusCaptionPlace, left > 0);
  if (left > 0) SetText(timeAmountText, ToTime(left));
}

void WindowDeathHero::OpenGift() {
  // Tests the cooldown itself instead of relying on which widgets the last timer step left
  // visible.
  if (!requirementChest || requirementChest->Left() > 0) return;
  // The base is named because this class's own Close would call PlayAgain and leave for the menu.
  Window::Close();
  Hub::RequestPage(Page::ChestOpen, Page::Result, requirementChest);
}

void WindowDeathContinue::Describe(Fields<WindowDeathContinue>& fields) {
  fields.Base<Window>()
      .Required("showADSButton", &WindowDeathContinue::showADSButton)
      .Optional("continueButton", &WindowDeathContinue::continueButton)
      .Optional("timeText", &WindowDeathContinue::timeText)
      .Optional("slider", &WindowDeathContinue::slider)
      .Optional("priceADS", &WindowDeathContinue::priceADS)
      .Optional("showTime", &WindowDeathContinue::showTime)
      .Optional("strKeyOnFail", &WindowDeathContinue::strKeyOnFail);
}

void WindowDeathContinue::Init() {
  Window::Init();
  OnPress(showADSButton, &WindowDeathContinue::ShowAd);
  // Only lowers the counter; CountDown sees it on its next step. A press at 0.5 gives -0.5, which
  // ends the count.
  if (continueButton) continueButton->onClick.Add(this, [this] { counter -= 1; });
}

void WindowDeathContinue::ShowAd() {
  if (!priceADS) return;
  // The callback holds a copy of the warning key and no pointer to the window, so it can run after
  // the countdown has closed it.
  priceADS->Pay(payer, [warning = strKeyOnFail](bool watched) {
    if (watched) return Hub::Send(Message::RespawnRequest);
    if (!warning.empty()) Hub::Send(Message::ShowWarning, {warning});
  });
}

void WindowDeathContinue::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  if (priceADS) StartRoutine(CountDown());
}

// The text drops the fraction while the slider keeps it: 8.98 shows as 8, and the last second
// shows as 0.
void WindowDeathContinue::ShowCounter() {
  SetText(timeText, std::to_string(TruncateToInt(counter)));
  if (slider) slider->SetValue(counter);
}

// The slider gets its range before its first value. Each pass shows the counter, waits a frame and
// then takes off that frame's time, so the full showTime is seen first. A showTime of 0 skips the
// loop and goes straight to the result.
Routine WindowDeathContinue::CountDown() {
  counter = static_cast<float>(showTime);
  if (slider) slider->SetRange(0, counter);
  while (counter > 0) {
    ShowCounter();
    co_await NextFrame();
    counter -= Time::Delta();
  }
  Close();
  Hub::RequestPage(Page::Result);
}

}  // namespace Qavo::Hero

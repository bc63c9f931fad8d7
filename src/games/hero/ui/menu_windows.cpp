/*
 * Handles the menu, the settings, the exit prompt and the season pages, mostly by turning presses
 * into Hub messages. The menu redraws its build widgets whenever the gold or tower record changes,
 * and asks for the daily bonus page when the stored day is not today. The settings send PauseGame
 * on showing and lift it on closing or leaving. The season window sends SelectItem for each season
 * it pages to, and for the current one again when it hides.
 */
#include "games/hero/ui/menu_windows.h"

#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "games/hero/scene/common.h"

namespace Qavo::Hero {

void WindowMainMenuQuorrin::Describe(Fields<WindowMainMenuQuorrin>& fields) {
  using W = WindowMainMenuQuorrin;
  fields.Base<Window>()
      .Optional("gameStart", &W::gameStart)
      .Required("buildButton", &W::buildButton)
      .Required("buildInCaptionPlacer", &W::buildInCaptionPlacer)
      .Optional("buildInAmountText", &W::buildInAmountText)
      .Optional("buildAmountText", &W::buildAmountText)
      .Optional("hidingPanel", &W::hidingPanel)
      .Optional("dataTowerId", &W::dataTower)
      .Optional("goldResourceID", &W::dataGold)
      .Optional("dailyDatesBeforeId", &W::dailyDaysBefore);
}

void WindowMainMenuQuorrin::Init() {
  Window::Init();
  if (gameStart) gameStart->onClick.Add(this, &WindowMainMenuQuorrin::StartGame);
  // UpdateData shows this button only with a tower record whose price can be paid. The watches on
  // gold and tower then redraw the widgets after the upgrade.
  OnPress(buildButton, [this] { dataTower->Upgrade(payer); });
}

void WindowMainMenuQuorrin::Start() {
  Window::Start();
  settling.Restart();
  Watch(dataGold, &WindowMainMenuQuorrin::UpdateData);
  Watch(dataTower, &WindowMainMenuQuorrin::UpdateData);
  UpdateData();
  // Reaction below answers this message by requesting the daily bonus page if it is due.
  Hub::Broadcast(Message::UpdateDaily);
}

void WindowMainMenuQuorrin::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message == Message::HidePanels) {
    SetVisible(gameStart, !parameters.Get<bool>());
    SetVisible(hidingPanel, !parameters.Get<bool>());
  }
  // Collecting the bonus stores today's day of the year, so later UpdateDaily messages on the same
  // day open nothing.
  if (message == Message::UpdateDaily && dailyDaysBefore.Value() != Clock::LocalDate().dayOfYear)
    Hub::RequestPage(Page::DailyBonus, Page::Base);
}

void WindowMainMenuQuorrin::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  settling.Restart();
  UpdateData();
}

void WindowMainMenuQuorrin::OnFrame() {
  Window::OnFrame();
  settling.Step();
}

// A click before the window has settled is dropped, not kept for later.
void WindowMainMenuQuorrin::StartGame() const {
  if (settling.Settled()) Hub::Broadcast(Message::ToBattle);
}

// A missing tower or one at its maximum gives no price, and both build places are hidden.
// Otherwise exactly one shows, and only its label is written. The label gives the full price: with
// 150 gold and a price of 200 it reads 200, not the missing 50.
void WindowMainMenuQuorrin::UpdateData() {
  const IPrice* price = dataTower && !dataTower->Max() ? dataTower->CurrentGrade()->price.get() : nullptr;
  const bool affordable = price && price->Check(payer);
  SetVisible(buildButton, affordable);
  SetVisible(buildInCaptionPlacer, price && !affordable);
  if (price) SetText(affordable ? buildAmountText : buildInAmountText, ToText(price->GetAmount(payer)));
  rateUsHelper.Init(payer);
}

void WindowSettingsQuorrin::Describe(Fields<WindowSettingsQuorrin>& fields) {
  using W = WindowSettingsQuorrin;
  fields.Base<Window>()
      .Optional("signInButton", &W::signInButton)
      .Optional("leaderBoardButton", &W::leaderBoardButton)
      .Optional("achievmentButton", &W::achievmentButton)
      .Optional("rateUsButton", &W::rateUsButton)
      .Optional("closeButton", &W::closeButton)
      .Optional("leaveButton", &W::leaveButton)
      .Optional("rateUsDataId", &W::rateUsDataId);
}

void WindowSettingsQuorrin::Init() {
  Window::Init();
  OnPress(signInButton, [this] { Event(Message::RequestLogin); });
  OnPress(leaderBoardButton, [this] { Event(Message::RequestLeaderboard); });
  OnPress(achievmentButton, [this] { Event(Message::RequestAchievment); });
  OnPress(closeButton, [this] { Close(); });
  OnPress(leaveButton, &WindowSettingsQuorrin::LeaveRun);
}

// As the run-over screen's button does: the play scene starts over on the menu.
void WindowSettingsQuorrin::LeaveRun() {
  // Lifts the pause that AfterShow sent, since this way out does not go through Close. The second
  // flag brings PanelStates back into view.
  Hub::Send(Message::PauseGame, {false, false});
  Hub::Broadcast(Message::ToHangar);
  Time::SetScale(1);
}

void WindowSettingsQuorrin::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // The return page is the parameter at index 1. A showing that names none uses the last one
  // named, which is why it is kept apart from pageOnClose.
  if (const Page returnTo = parameters.Get<Page>(1); returnTo != Page::None) savedPageToClose = returnTo;
  if (savedPageToClose != Page::None) pageOnClose = savedPageToClose;
  SetVisible(rateUsButton, !HasRated(rateUsDataId));
  // Needs pageOnClose as set just above: only settings opened from a battle offer to leave the
  // run.
  SetVisible(leaveButton, pageOnClose == Page::Battle);
  // PanelStates reads the second flag and hides itself while the settings are open.
  Hub::Send(Message::PauseGame, {true, true});
}

// Pairs with the message from AfterShow; without it the game would stay paused after the settings
// close.
void WindowSettingsQuorrin::Close(float timeout) {
  Window::Close(timeout);
  Hub::Send(Message::PauseGame, {false, false});
}

void WindowExitQuorrin::Describe(Fields<WindowExitQuorrin>& fields) {
  fields.Base<Window>().Required("applyExit", &WindowExitQuorrin::applyExit);
}

void WindowExitQuorrin::Init() {
  Window::Init();
  OnPress(applyExit, [] { Application::Quit(); });
}

void WindowSeasons::Describe(Fields<WindowSeasons>& fields) {
  fields.Base<Window>()
      .Optional("leftArrow", &WindowSeasons::leftArrow)
      .Optional("rightArrow", &WindowSeasons::rightArrow)
      .Optional("playButton", &WindowSeasons::playButton)
      .Optional("seasonNameText", &WindowSeasons::seasonNameText);
}

void WindowSeasons::Init() {
  Window::Init();
  OnPress(leftArrow, [this] { Turn(-1); });
  OnPress(rightArrow, [this] { Turn(1); });
  OnPress(playButton, [] { Hub::Broadcast(Message::ToBattle); });
}

void WindowSeasons::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // The seasons are fetched once and kept. If none are found, the next showing tries again.
  if (!seasons && (seasons = GetDatas<DataSeasons>(ReferenceType::Seasons))) {
    Log::Info("seasons count = {}", seasons->Items().size());
    for (const auto& season : seasons->Items()) Log::Info("*{}", season->referenceId);
  }
  if (!seasons) return;
  // The arrows go on from what is shown, or their first press might change nothing.
  const auto records = seasons->Records();
  // The position in the records, from 0: the third season gives 2.
  seasonNumber = static_cast<int>(std::ranges::find(records, seasons->Current()) - records.begin());
  Select(seasons->Current());
}

// Paging has left the scene on another season perhaps, so the current one is selected again.
void WindowSeasons::AfterHide(const Parameters& parameters) {
  Window::AfterHide(parameters);
  if (seasons) Select(seasons->Current());
}

void WindowSeasons::Turn(int step) {
  if (!seasons || !seasons->Current()) return;
  const auto records = seasons->Records();
  const auto count = static_cast<int>(records.size());
  // Adding count keeps the sum from going below 0, where % would give a negative index. With 4
  // seasons, a step left from 0 gives 3, and a step right from 3 gives 8 % 4 = 0.
  seasonNumber = (seasonNumber + step + count) % count;
  if (step < 0) Log::Info("WindowSeason select: {}", seasons->Current()->referenceId);
  Select(records[seasonNumber]);
}

// Tells the scene which season to show by its order, without touching the current one. Play is
// offered only for a bought season.
void WindowSeasons::Select(const DataSeason* season) {
  if (!season || !season->Reference()) return;
  Event(Message::SelectItem, {ReferenceType::Seasons, season->Reference()->order});
  SetText(seasonNameText, Translate(season->Reference()->Name()));
  SetVisible(playButton, season->bought);
}

}  // namespace Qavo::Hero

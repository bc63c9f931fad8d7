/*
 * Drives the windows around a level: the main page, the one shown during play and the result. They
 * read the shared level progress and move on by requesting pages from Hub, which the game
 * controller answers by loading or starting levels. A skip ends the level through its field, the
 * same way as painting does. By the time the result shows, the progress already points at the next
 * level, so that window looks one back.
 */
#include "games/modes/paint/ui/level_windows.h"

#include "core/data/payer.h"
#include "core/formats/time_format.h"
#include "core/references/lookup.h"
#include "engine/input/input.h"
#include "games/modes/paint/data/levels.h"
#include "games/modes/paint/field.h"
#include "games/modes/paint/ui/menu_windows.h"
#include "games/modes/paint/unit.h"

namespace Qavo::Paint {
namespace {

// Finished levels up to and including this number do not count towards an ad.
constexpr int kLevelsWithoutAds = 5;

std::string LevelCaption(const std::string& number) { return Translate("main_level") + " " + number; }

// Until the player has rolled once in the first level.
bool NewToRolling() {
  const DataLevelsDaubry* levels = LevelProgress();
  const DataLong* moves = MoveCounter();
  // A counter that is not there yet counts as no moves made.
  return levels && levels->current == 0 && (!moves || moves->value == 0);
}

}  // namespace

void WindowMain::Describe(Fields<WindowMain>& fields) {
  fields.Base<Window>()
      .Required("textLevel", &WindowMain::textLevel)
      .Required("btnSelect", &WindowMain::btnSelect)
      .Optional("btnChest", &WindowMain::btnChest)
      .Optional("whilePlayable", &WindowMain::whilePlayable)
      .Optional("whenFinished", &WindowMain::whenFinished)
      .Optional("chestMark", &WindowMain::chestMark)
      .Optional("road", &WindowMain::road);
}

void WindowMain::Init() {
  Window::Init();
  OnPress(btnSelect, [] { Hub::RequestPage(Page::Inventory); });
  if (btnChest) OnPress(btnChest, [] { Hub::RequestPage(Page::Daily); });
  Refresh();
}

// At every page, not only on showing: it stays up behind the dialog that changes the language.
void WindowMain::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message == Message::SetPage) Refresh();
}

// Enter or Space plays once the page has been up for a frame, unless a dialog stands over it.
void WindowMain::OnFrame() {
  if (!basePage.Settled()) return;
  Window::OnFrame();
  // With all levels finished there is no current level, so the key does nothing.
  if (Hub::ShownPage() == Page::Base && LevelProgress() && LevelProgress()->CurrentLevel() &&
      Input::ButtonDown("Submit"))
    Hub::RequestPage(Page::GameMode);
}

void WindowMain::Refresh() {
  const DataLevelsDaubry* levels = LevelProgress();
  if (!levels) return;
  SetText(textLevel, LevelCaption(levels->CurrentLevelName()));
  // Exactly one of these two is shown, depending on whether a level is left to play.
  SetVisible(whilePlayable, levels->CurrentLevel());
  SetVisible(whenFinished, !levels->CurrentLevel());
  // Once the game is finished, current equals the number of levels and the road shows them all as
  // painted.
  if (road) road->Show(levels->current, std::ssize(levels->Items()));
  const auto* daily = GetData<DataRewardCounter>(ReferenceType::RewardsCounter, "rewards.counter.daily");
  SetVisible(chestMark, daily && IsDue(*daily));
}

void WindowGameModeDaubry::Describe(Fields<WindowGameModeDaubry>& fields) {
  fields.Base<Window>()
      .Optional("textLevel", &WindowGameModeDaubry::textLevel)
      .Required("buttonSkip", &WindowGameModeDaubry::buttonSkip)
      .Required("startPosition", &WindowGameModeDaubry::startPosition)
      .Required("targetPosition", &WindowGameModeDaubry::targetPosition)
      .Optional("timeToSkip", &WindowGameModeDaubry::timeToSkip)
      .Required("priceSkipAds", &WindowGameModeDaubry::priceSkipAds)
      .Optional("help", &WindowGameModeDaubry::help)
      .Optional("helpFade", &WindowGameModeDaubry::helpFade);
}

void WindowGameModeDaubry::Init() {
  Window::Init();
  OnPress(buttonSkip, &WindowGameModeDaubry::Skip);
}

void WindowGameModeDaubry::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  SetText(textLevel, LevelCaption(LevelProgress()->CurrentLevelName()));
  // A slide left over from an earlier showing would otherwise go on moving the button after it is
  // put back at the start.
  TweenExtensions::StopAllTweens(buttonSkip->Owner());
  buttonSkip->interactable = false;
  buttonSkip->Owner()->SetLocalPosition(startPosition->LocalPosition());
  // The skip is offered only after this delay, and not at all when no level is left.
  if (LevelProgress()->CurrentLevel()) After(timeToSkip, [this] { SlideIn(); });
  if (help) {
    help->alpha = 1;
    // The fade may have left alpha at 0, so it is restored before the help is shown to a new
    // player.
    help->Owner()->SetActive(NewToRolling());
  }
}

void WindowGameModeDaubry::OnFrame() {
  Window::OnFrame();
  if (!help || !help->Owner()->ActiveSelf() || NewToRolling()) return;
  // With helpFade 0.5 and a frame of 0.1 s, alpha drops by 0.2 and the help is gone after about
  // five frames. A fade of 0 or less hides it at once.
  help->alpha -= helpFade > 0 ? Time::Delta() / helpFade : 1;
  if (help->alpha <= 0) help->Owner()->SetActive(false);
}

void WindowGameModeDaubry::SlideIn() {
  // The button can be pressed only once it has arrived, not while it is sliding in.
  TweenExtensions::TweenPosition(buttonSkip->Owner(), {this, [this] { buttonSkip->interactable = true; }},
                                 targetPosition->LocalPosition(), 0.5f, TweenMode::OneWay);
}

void WindowGameModeDaubry::Skip() {
  const Handle<UnitDaubry> unit = Scene::FindComponent<UnitDaubry>();
  if (!unit) return;
  // The ad ends later, and pays only for the level that it was started on.
  priceSkipAds->Pay(payer, [unit, field = unit->field](bool watched) {
    // The handles are checked again because the level may have been replaced while the ad ran. The
    // field is the one held when the ad began, not the one the unit has now.
    if (!watched || !unit || !field) return;
    // If the level was finished in the meantime, the field ignores this call, so the progress does
    // not move on twice.
    field->EndGame();
    unit->PlayEffectsCompete();
  });
}

void WindowResultDaubry::Describe(Fields<WindowResultDaubry>& fields) {
  fields.Base<Window>()
      .Required("title1", &WindowResultDaubry::title1)
      .Required("valueMoves", &WindowResultDaubry::valueMoves)
      .Required("valueTime", &WindowResultDaubry::valueTime)
      .Required("buttonNext", &WindowResultDaubry::buttonNext)
      .Required("priceNext", &WindowResultDaubry::priceNext)
      .Optional("road", &WindowResultDaubry::road)
      .Optional("cheer", &WindowResultDaubry::cheer)
      .Optional("cheers", &WindowResultDaubry::cheers)
      .Optional("closeCountId", &WindowResultDaubry::closeCountId)
      .Optional("adPeriodId", &WindowResultDaubry::adPeriodId);
}

void WindowResultDaubry::Init() {
  Window::Init();
  OnPress(buttonNext, &WindowResultDaubry::Next);
}

void WindowResultDaubry::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  const DataLevelsDaubry* levels = LevelProgress();
  // `current` has already moved on, so as a count from 1 it names the level just finished: after
  // the level at index 0 it is 1.
  SetText(title1, LevelCaption(std::to_string(levels->current)));
  if (road) road->Show(levels->current, std::ssize(levels->Items()), levels->current - 1);
  // A level skipped before it was painted is only complete.
  const FieldDaubry* field = Scene::FindComponent<FieldDaubry>();
  // Key cells leave this list as they are painted, so any left over mean the level was skipped.
  // With no field to ask, it counts as painted.
  const bool painted = !field || field->keyCells.empty();
  // Painted levels take the cheers in turn: with 3 cheers and current 5, (5 - 1) % 3 picks index
  // 1. A skipped level gets the first. The check on current keeps the index from going below 0.
  if (cheer && !cheers.empty() && levels->current > 0)
    cheer->SetKey(cheers[painted ? static_cast<size_t>(levels->current - 1) % cheers.size() : 0]);
  if (const DataLevelDaubry* finished = levels->LastFinished()) {
    SetText(valueMoves, std::to_string(finished->steps));
    SetText(valueTime, ToTime(finished->Duration()));
  }
}

void WindowResultDaubry::OnFrame() {
  Window::OnFrame();
  if (Hub::ShownPage() == Page::Result && Input::ButtonDown("Submit")) Next();
}

void WindowResultDaubry::Next() {
  // The first close that counts is the one after the sixth level.
  if (LevelProgress()->current > kLevelsWithoutAds) CountTowardsAd();
  // Base is what makes the game controller load the next level.
  Hub::RequestPage(Page::Base);
}

void WindowResultDaubry::CountTowardsAd() {
  auto* closes = GetData<DataResource>(ReferenceType::Resources, closeCountId);
  const auto* period = GetData<DataLong>(ReferenceType::Longs, adPeriodId);
  if (!closes || !period) return;
  // Counted before the test, so with a count starting at 0 and a period of 3 the ad comes at the
  // 3rd, 6th and 9th close.
  closes->Increment(1);
  // A period of 0 turns these ads off, and being tested first it also keeps the remainder from
  // being taken.
  if (period->value != 0 && std::fmod(closes->value, period->AmountValue()) == 0) priceNext->Pay(payer);
}

}  // namespace Qavo::Paint

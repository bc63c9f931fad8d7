/*
 * Gives coins from the gift chest and from the daily bonus. Both windows first announce the whole
 * amount with CheckAddMoney, then send single coins with AddMoney for the header to count up, and
 * settle the rest on hiding. The chest is guarded by its cooldown, which is spent as the gift
 * begins. The daily bonus is guarded by the stored day of the year, which also decides whether the
 * streak goes on.
 */
#include "games/hero/ui/gift_windows.h"

#include <chrono>
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "engine/platform/screen.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/games_service.h"
#include "games/hero/scene/sound_controller.h"

namespace Qavo::Hero {

namespace {

constexpr int kGiftSound = static_cast<int>(SoundType::RetentionChest);

// Gives the day of the year before the date, across New Year too: day 15 gives 14, and day 1 of
// 2025 gives 366, since 2024 was a leap year.
int DayBefore(const Clock::Date& date) {
  if (date.dayOfYear > 1) return date.dayOfYear - 1;
  return std::chrono::year(date.year - 1).is_leap() ? 366 : 365;
}

}  // namespace

// The bool form of CheckAddMoney makes PanelStates drop its count of coins in flight, so the
// header shows the full sum.
void WindowGivingCoins::AfterHide(const Parameters& parameters) {
  Window::AfterHide(parameters);
  Hub::Send(Message::CheckAddMoney, {true});
}

// Announce has to come first: it sets the header's count, which each message here lowers by 1. The
// fraction is cut as the header cuts it, so both count the same coins. An amount of 75 takes at
// least 0.75 seconds, and one below 1 sends nothing.
Routine WindowGivingCoins::FlyCoins(double amount) {
  for (int sent = 0; sent < TruncateToInt(amount); ++sent) {
    Hub::Broadcast(Message::AddMoney, {1, false, true, true});
    co_await Seconds(0.01);
  }
}

void WindowOpenChest::Describe(Fields<WindowOpenChest>& fields) {
  fields.Base<Window>()
      .Required("openChestButton", &WindowOpenChest::openChestButton)
      .Optional("closeButton", &WindowOpenChest::closeButton)
      .Required("coins", &WindowOpenChest::coins)
      .Required("chestImage", &WindowOpenChest::chestImage)
      .Required("chestOpenSprites", &WindowOpenChest::chestOpenSprites)
      .Optional("goldAmount", &WindowOpenChest::goldAmount);
}

void WindowOpenChest::Init() {
  Window::Init();
  openChestButton->onClick.Add(this, [] { Log::Info("OnTweenOpenChestButton"); });
  OnPress(openChestButton, &WindowOpenChest::OnOpenChest);
  OnPress(closeButton, [] { Hub::RequestPage(Page::Result); });
}

void WindowOpenChest::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  Hub::Send(Message::HidePanels, {true});
  requirementChest = parameters.Get<Shared<RequirementTimeResource>>();
  // An amount of 0 leaves goldAmount as it is.
  if (Int(parameters) != 0) goldAmount = Int(parameters);
  // An earlier opening left the last sprite on the image and the button hidden, so both are set
  // back. The sprite list must not be empty, as at() throws then.
  chestImage->sprite = chestOpenSprites.at(0);
  SetVisible(openChestButton, true);
}

void WindowOpenChest::AfterHide(const Parameters& parameters) {
  Hub::Send(Message::HidePanels, {false});
  WindowGivingCoins::AfterHide(parameters);
}

// Hides the button before the routine starts, so that a second press cannot begin another gift.
void WindowOpenChest::OnOpenChest() {
  if (!requirementChest || requirementChest->Left() > 0) return;
  SetVisible(openChestButton, false);
  StartRoutine(GiveGift());
}

// The steps run on a clock: sound and sprites at 0.3 seconds, the burst and flying coins at 0.4,
// the page change at 3.4. The two inner routines are started, not awaited, so they run beside
// these waits.
Routine WindowOpenChest::GiveGift() {
  // The coins are owed from the moment the cooldown is spent.
  requirementChest->Update(payer);
  Announce(goldAmount);
  Event(Message::AchieveIncrement, {static_cast<int>(AchievementType::RetentionChest)});
  co_await Seconds(0.3);
  Event(Message::SoundRequest, {kGiftSound});
  StartRoutine(AnimateOpening());
  co_await Seconds(0.1);
  coins->Play();
  StartRoutine(FlyCoins(goldAmount));
  co_await Seconds(3);
  Hub::RequestPage(pageOnClose);
}

Routine WindowOpenChest::AnimateOpening() {
  Vibrate(400);
  for (size_t frame = 1; frame < chestOpenSprites.size(); ++frame) {
    co_await Seconds(0.04);
    chestImage->sprite = chestOpenSprites[frame];
  }
}

void ItemDailyBonus::Describe(Fields<ItemDailyBonus>& fields) {
  using I = ItemDailyBonus;
  fields.Base<UIBase>()
      .Required("opendChestIconPlace", &I::opendChestIconPlace)
      .Required("closedChestIconPlace", &I::closedChestIconPlace)
      .Required("selectedIconPlace", &I::selectedIconPlace)
      .Optional("costPlace", &I::costPlace)
      .Optional("blinckPlace", &I::blinckPlace)
      .Required("coinsGetEffect", &I::coinsGetEffect)
      .Optional("dayCaption", &I::dayCaption)
      .Optional("bonusAmountText", &I::bonusAmountText)
      .Optional("dailyLongsId", &I::dailyCurrent);
}

void ItemDailyBonus::Initialize(const Parameters& parameters) {
  const auto* dataBonus = parameters.Get<ReferenceRewardUniversal>();
  const int dayNumber = Int(parameters);
  if (!dataBonus) return;
  SetText(dayCaption, fmt::format("{} {}", Translate("caption_day"), dayNumber + 1));
  SetText(bonusAmountText, ToText(dataBonus->GetAmount(payer)));
  // Days count from 0, so a streak of 3 shows days 0, 1 and 2 as taken and marks day 3, whose
  // caption reads 4.
  ShowTaken(dayNumber < dailyCurrent.Value());
  SetVisible(blinckPlace, dailyCurrent.Value() % 7 == dayNumber);
}

void ItemDailyBonus::ShowTaken(bool taken) {
  SetVisible(opendChestIconPlace, taken);
  SetVisible(selectedIconPlace, taken);
  SetVisible(closedChestIconPlace, !taken);
  SetVisible(costPlace, !taken);
}

// Changes only the looks; Collect does the paying. Collect calls it for a cell of each layout, and
// an inactive cell stops before the sound and the effect.
void ItemDailyBonus::OnItemClick() {
  ShowTaken(true);
  SetVisible(blinckPlace, false);
  if (!Owner()->Active()) return;
  Hub::Broadcast(Message::SoundRequest, {kGiftSound});
  coinsGetEffect->Play();
}

void WindowsDailyBonus::Describe(Fields<WindowsDailyBonus>& fields) {
  using W = WindowsDailyBonus;
  fields.Base<Window>()
      .Required("collectButtonV", &W::collectButtonV)
      .Required("collectButtonH", &W::collectButtonH)
      .Required("verticalItemsPlacer", &W::verticalItemsPlacer)
      .Required("horizontalItemPlacer", &W::horizontalItemPlacer)
      .Required("verticalViewPort", &W::verticalViewPort)
      .Required("horizontalViewPort", &W::horizontalViewPort)
      .Optional("dailyCount", &W::dailyCount)
      .Optional("dailyLongsId", &W::dailyCurrent)
      .Optional("dailyDatesBeforeId", &W::dailyDaysBefore)
      .Optional("dailyDataId", &W::dataDaily);
}

void WindowsDailyBonus::Init() {
  Window::Init();
  OnPress(collectButtonV, &WindowsDailyBonus::Collect);
  OnPress(collectButtonH, &WindowsDailyBonus::Collect);
}

// Checked on each frame, so turning the screen swaps the layouts while the window is open. Both
// are filled beforehand and need no refill.
void WindowsDailyBonus::OnFrame() {
  FitOrientation();
  Window::OnFrame();
}

void WindowsDailyBonus::FitOrientation() {
  horizontalViewPort->SetActive(Screen::IsLandscape());
  verticalViewPort->SetActive(!Screen::IsLandscape());
}

void WindowsDailyBonus::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  FitOrientation();
  const Clock::Date today = Clock::LocalDate();
  const int64_t stored = dailyDaysBefore.Value();
  EnableCollect(stored != today.dayOfYear);
  // If today is day 15, a stored 14 keeps the streak, a stored 12 resets it to 0, and a stored 15
  // means today's reward is taken. This must come before Fill, whose cells read the streak as they
  // are set up.
  if (stored != today.dayOfYear && stored != DayBefore(today)) dailyCurrent.Set(0);
  Fill(itemsV, verticalItemsPlacer);
  Fill(itemsH, horizontalItemPlacer);
}

void WindowsDailyBonus::Fill(ItemList<ItemDailyBonus>& cells,
                             const std::vector<Handle<SceneObject>>& placers) const {
  cells.Clear();
  if (!dataDaily) return;
  const auto& rewards = dataDaily->Reference()->rewards->items;
  // The shortest limit wins: a dailyCount of 7 with 10 rewards and 5 placers makes 5 cells.
  for (int day = 0; day < dailyCount && day < std::min(std::ssize(rewards), std::ssize(placers)); ++day) {
    cells.Add(UIItemType::ItemDailyBonus, placers[day], {rewards[day], day});
  }
}

void WindowsDailyBonus::EnableCollect(bool enabled) {
  collectButtonV->interactable = collectButtonH->interactable = enabled;
}

void WindowsDailyBonus::Collect() {
  const int today = Clock::LocalDate().dayOfYear;
  // Repeats the test made on showing, since the date is read anew here and may have changed
  // meanwhile.
  if (!dataDaily || dailyDaysBefore.Value() == today) return;
  for (const auto* cells : {&itemsV, &itemsH}) {
    // The streak wraps round the cells, so a streak of 9 over 7 cells picks cell 2. The test for
    // empty also prevents a division by zero.
    if (!cells->empty()) (*cells)[static_cast<size_t>(dailyCurrent.Value()) % cells->size()]->OnItemClick();
  }
  const IPrice* reward = dataDaily->Get();
  dailyDaysBefore.Set(today);
  if (reward) {
    Announce(reward->GetAmount(payer));
    StartRoutine(FlyCoins(reward->GetAmount(payer)));
  }
  EnableCollect(false);
  Vibrate(200);
  // The delay leaves the coins time to fly, and AfterHide settles those still on their way.
  Close(2);
}

}  // namespace Qavo::Hero

/*
 * Fills the menu windows with the player's skins and daily rewards, and turns button presses into
 * page requests or a claim. Init binds the buttons once and, for the daily window, builds the
 * reward cells; AfterShow then writes the current state on every showing. The daily window reads
 * one counter and its reference for everything it draws, and a claim changes that state before
 * drawing it again.
 */
#include "games/modes/paint/ui/menu_windows.h"

#include "core/data/data_values.h"
#include "core/data/payer.h"
#include "core/formats/number_format.h"
#include "core/references/lookup.h"
#include "core/references/rewards.h"
#include "ui/click_sound.h"
#include "ui/windows/window_rate_us.h"

namespace Qavo::Paint {
namespace {

constexpr size_t kSkinsShown = 6;
constexpr float kRatedSettingsHeight = 900;

Text* TextIn(const SceneObject* cell, std::string_view name) {
  const SceneObject* found = cell->FindDeep(name);
  return found ? found->GetComponent<Text>() : nullptr;
}

}  // namespace

void ItemSkinDaubry::Describe(Fields<ItemSkinDaubry>& fields) {
  fields.Base<UIBase>()
      .Required("title", &ItemSkinDaubry::title)
      .Required("icon", &ItemSkinDaubry::icon)
      .Optional("wornMark", &ItemSkinDaubry::wornMark)
      .Optional("lockedMark", &ItemSkinDaubry::lockedMark);
}

// Without a unit or its reference the cell keeps the title, picture and marks it had before.
void ItemSkinDaubry::Initialize(const Parameters& parameters) {
  unit = parameters.Get<DataUnitDaubry*>();
  if (!unit || !unit->Reference()) return;
  SetText(title, unit->Reference()->Name());
  SetSprite(icon, unit->Reference()->Icon());
  SetVisible(wornMark, unit->isCurrent);
  SetVisible(lockedMark, !unit->isOwn);
  // Written for owned skins too, so a cell filled again after its skin was gained gets its colour
  // back.
  icon->grey = !unit->isOwn;
}

// Needs both a requirement with nothing left and a reward still ahead: with seven rewards,
// counters 0 to 6 can be due and 7 cannot.
bool IsDue(const DataRewardCounter& daily) {
  const ReferenceRewardCounter* track = daily.Reference();
  return track && track->requirement->Left() <= 0 && daily.Counter() < std::ssize(track->rewards->items);
}

void WindowDailyDaubry::Describe(Fields<WindowDailyDaubry>& fields) {
  fields.Base<Window>()
      .Required("root", &WindowDailyDaubry::root)
      .Required("btnClaim", &WindowDailyDaubry::btnClaim)
      .Optional("textButton", &WindowDailyDaubry::textButton)
      .Optional("total", &WindowDailyDaubry::total)
      .Optional("dataCounterId", &WindowDailyDaubry::dataCounterId)
      .Optional("soundGet", &WindowDailyDaubry::soundGet);
}

void WindowDailyDaubry::Init() {
  Window::Init();
  OnPress(btnClaim, &WindowDailyDaubry::Claim);
  daily = GetData<DataRewardCounter>(ReferenceType::RewardsCounter, dataCounterId);
  if (!daily || !daily->Reference()) return;
  // Cells are made once, in reward order, so a cell's index is also its day counted from zero.
  for (size_t i = 0; i < daily->Reference()->rewards->items.size(); ++i)
    items.Add(UIItemType::ItemDailyBonus, root);
}

void WindowDailyDaubry::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // Claim lights this, and Refresh leaves it alone, so it has to be put out here at the next
  // showing.
  for (const auto& item : items) SetVisible(item->Owner()->FindDeep("Burst"), false);
  Refresh();
}

void WindowDailyDaubry::Refresh() {
  if (!daily || !daily->Reference()) return;
  const bool due = IsDue(*daily);
  btnClaim->interactable = due;
  SetText(textButton, Translate(due ? "daily_claim" : "daily_tomorrow"));
  const auto& rewards = daily->Reference()->rewards->items;
  // The counter is both the number of days taken and the index of the next. At 2, cells 0 and 1
  // are ticked, and cell 2, labelled day 3, is today's if it is due.
  const int next = daily->Counter();
  for (int day = 0; day < std::ssize(items) && day < std::ssize(rewards); ++day) {
    const SceneObject* cell = items[static_cast<size_t>(day)]->Owner();
    SetText(TextIn(cell, "Day"), Translate("daily_day", day + 1));
    SetText(TextIn(cell, "Amount"), "+" + rewards[static_cast<size_t>(day)]->GetAmountString(payer));
    SetVisible(cell->FindDeep("Today"), due && day == next);
    SetVisible(cell->FindDeep("Taken"), day < next);
  }
  // What the week pays into, so far.
  if (const Data* held =
          rewards.empty() ? nullptr : GetData(rewards[0]->resourceType, rewards[0]->resourceId))
    SetText(total, ToText(held->AmountValue()));
}

void WindowDailyDaubry::Claim() {
  if (!daily || !IsDue(*daily)) return;
  // Read before the reward is taken, because the counter may stand elsewhere by the time the cell
  // is marked below.
  const int day = daily->Counter();
  ReferenceRewardUniversal* reward = daily->Get();
  if (!reward) return;
  PlaySound(soundGet);
  reward->Do(payer);
  // Has to precede Refresh, which asks the requirement again through IsDue to set the button and
  // its text.
  daily->Reference()->requirement->Update(payer);
  Refresh();
  // After the seventh day the week starts again, but the day just taken keeps its tick until the window
  // closes.
  if (ItemDailyDaubry* cell = items[static_cast<size_t>(day)]) {
    // Has to follow Refresh, which would clear it: with the counter back at 0, no day is below it
    // and no cell is ticked.
    SetVisible(cell->Owner()->FindDeep("Taken"), true);
    SetVisible(cell->Owner()->FindDeep("Burst"), true);
  }
}

void WindowSkinSelection::Describe(Fields<WindowSkinSelection>& fields) {
  fields.Base<Window>().Required("items", &WindowSkinSelection::items);
}

void WindowSkinSelection::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  const auto skins = GetDatas<DataUnitsDaubry>(ReferenceType::Units)->Records();
  // The shortest of the three limits wins, so with four skins and six cells the last two cells are
  // left as they were.
  for (size_t i = 0; i < std::min({skins.size(), items.size(), kSkinsShown}); ++i)
    items[i]->Initialize({skins[i]});
}

void WindowSkinUnlockedDaubry::Describe(Fields<WindowSkinUnlockedDaubry>& fields) {
  fields.Base<Window>()
      .Required("btnClose", &WindowSkinUnlockedDaubry::btnClose)
      .Optional("item", &WindowSkinUnlockedDaubry::item);
}

void WindowSkinUnlockedDaubry::Init() {
  Window::Init();
  // The page is looked up at the press, not here, since AfterShow sets it later than Init. None
  // leads to the main page.
  OnPress(btnClose, [this] { Hub::RequestPage(backTo == Page::None ? Page::Base : backTo); });
}

void WindowSkinUnlockedDaubry::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  backTo = parameters.Get<Page>(1);
}

void WindowSettingsDaubry::Describe(Fields<WindowSettingsDaubry>& fields) {
  fields.Base<Window>()
      .Required("bgrRect", &WindowSettingsDaubry::bgrRect)
      .Required("btnClose", &WindowSettingsDaubry::btnClose)
      .Required("btnRateUs", &WindowSettingsDaubry::btnRateUs);
}

void WindowSettingsDaubry::Init() {
  Window::Init();
  OnPress(btnClose, [] { Hub::RequestPage(Page::Base); });
  OnPress(btnRateUs, [] { Hub::RequestPage(Page::RateUs); });
}

void WindowSettingsDaubry::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // Until the player has rated, the layout stays as the template has it.
  if (!HasRated()) return;
  // The width is kept and only the height replaced, so repeating this on later showings changes
  // nothing more.
  bgrRect->SetSizeDelta({bgrRect->SizeDelta().x, kRatedSettingsHeight});
  SetVisible(btnRateUs, false);
}

}  // namespace Qavo::Paint

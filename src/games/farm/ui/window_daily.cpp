/*
 * Shows a track of daily rewards and lets the player claim the next one when it is due. The reward
 * counter holds the progress, and both the cells and the button derive their state from it through
 * IsDue. Init makes the cells once; showing the window, a daily notification and a press of the
 * button each lead to UpdateUI, which initializes them again.
 */
#include "games/farm/ui/window_daily.h"

#include "core/data/payer.h"
#include "games/farm/data/reference_bonuses.h"

namespace Qavo::Farm {
namespace {

// Due means that the requirement has no time left and that a reward remains. Once the counter
// reaches the number of rewards, nothing is due again, however much time passes.
bool IsDue(const DataRewardCounter& daily) {
  const ReferenceRewardCounter& track = *daily.Reference();
  return track.requirement->Left() <= 0 && daily.Counter() < std::ssize(track.rewards->items);
}

}  // namespace

void ItemDaily::Describe(Fields<ItemDaily>& fields) {
  fields.Base<UIBase>()
      .Required("icon", &ItemDaily::icon)
      .Required("text", &ItemDaily::text)
      .Optional("day", &ItemDaily::day)
      .Required("tomorrow", &ItemDaily::tomorrow)
      .Optional("today", &ItemDaily::today)
      .Required("owned1", &ItemDaily::owned1)
      .Required("owned2", &ItemDaily::owned2);
}

void ItemDaily::Initialize(const Parameters& parameters) {
  const Handle<ReferenceRewardUniversal> reward = parameters.Get<ReferenceRewardUniversal>();
  const Handle<DataRewardCounter> daily = parameters.Get<DataRewardCounter>();
  // With the counter at 2, the rewards of order 0 and 1 are taken and the one of order 2, labelled
  // day 3, is next.
  const bool taken = reward->order < daily->Counter(), next = reward->order == daily->Counter();
  owned1->SetActive(taken);
  owned2->SetActive(taken);
  tomorrow->SetActive(next && !IsDue(*daily));
  SetVisible(today, next && IsDue(*daily));
  SetText(day, Translate("daily_day", reward->order + 1));
  text->text = reward->resourceId == kPermanentBonus
                   ? "3X"
                   : ToText(reward->amount) + (reward->rewardType == RRUType::Multiplication ? "X" : "");
  SetSprite(icon, reward->Icon());
}

void WindowDaily::Describe(Fields<WindowDaily>& fields) {
  fields.Base<WindowFarm>()
      .Required("btnClaim", &WindowDaily::btnClaim)
      .Required("itemsParent", &WindowDaily::itemsParent)
      .Required("title2", &WindowDaily::title2)
      .Required("textButton", &WindowDaily::textButton)
      .Optional("dataCounterId", &WindowDaily::dataCounterId)
      .Optional("soundGet", &WindowDaily::soundGet);
}

void WindowDaily::Init() {
  WindowFarm::Init();
  OnClick(btnClaim, &WindowDaily::Claim);
  // Must come before the loop, since each cell reads the counter as it is made.
  currentDaily = GetData<DataRewardCounter>(ReferenceType::RewardsCounter, dataCounterId);
  for (const auto& reward : currentDaily->Reference()->rewards->items)
    items.Add(UIItemType::ItemDailyBonus, itemsParent, {reward, currentDaily});
}

void WindowDaily::Reaction(Message message, const Parameters& parameters) {
  WindowFarm::Reaction(message, parameters);
  if (message == Message::DailyNotification) UpdateUI();
}

void WindowDaily::AfterShow(const Parameters& parameters) {
  WindowFarm::AfterShow(parameters);
  title2->text = Translate(Format("month_{0}", Clock::LocalDate().month));
  UpdateUI();
}

void WindowDaily::UpdateUI() {
  btnClaim->interactable = IsDue(*currentDaily);
  textButton->text = Translate(btnClaim->interactable ? "daily_button_claim" : "daily_button_tomorrow");
  const auto& rewards = currentDaily->Reference()->rewards->items;
  // The cells were added in the order of the rewards, so one index serves both lists.
  for (size_t i = 0; i < items.size(); ++i) items[i]->Initialize({rewards[i], currentDaily});
}

void WindowDaily::Claim() {
  // Checks again that the reward is due, whatever the button's state. The message goes out after
  // the reward is given and the requirement updated, so listeners find both done.
  if (ReferenceRewardUniversal* reward = IsDue(*currentDaily) ? currentDaily->Get() : nullptr) {
    PlaySound(soundGet);
    reward->Do(payer);
    currentDaily->Reference()->requirement->Update(payer);
    Hub::Send(Message::DailyClaim);
  }
  UpdateUI();
}

}  // namespace Qavo::Farm

/*
 * Shows the days of a reward counter and pays the due one as the window closes. AfterShow rebuilds
 * the items and clears the claimed flag, and both the button and any other call of Close then lead
 * to a single Claim. Claim marks the day's item, takes the reward from the counter, pays it and
 * tells the hub.
 */
#include "games/crowd/ui/window_daily_bonus.h"

#include "core/data/payer.h"
#include "core/formats/text_format.h"
#include "games/crowd/data/reference_objects.h"

namespace Qavo::Crowd {

void ItemDailyBonusCrowd::Describe(Fields<ItemDailyBonusCrowd>& fields) {
  fields.Base<UIItem>()
      .Required("image", &ItemDailyBonusCrowd::image)
      .Required("day", &ItemDailyBonusCrowd::day)
      .Required("rewardPlace", &ItemDailyBonusCrowd::rewardPlace)
      .Optional("back", &ItemDailyBonusCrowd::back)
      .Optional("gradient", &ItemDailyBonusCrowd::gradient)
      .Optional("colors", &ItemDailyBonusCrowd::colors)
      .Optional("imageLock", &ItemDailyBonusCrowd::imageLock)
      .Optional("imageApply", &ItemDailyBonusCrowd::imageApply)
      .Optional("imageDark", &ItemDailyBonusCrowd::imageDark)
      .Optional("effect", &ItemDailyBonusCrowd::effect);
}

void ItemDailyBonusCrowd::Initialize(const Parameters& parameters) {
  const int taken = Int(parameters);
  auto* reward = parameters.Get<ReferenceRewardUniversal>();
  if (!reward) return;
  const auto* skin = dynamic_cast<ReferenceUnitCrowd*>(reward->ReferenceResource());
  // The tint needs both images, so a layout with only one of them keeps its own colors.
  if (back && gradient) Tint(colors, skin ? skin->typeUnit : "", back, gradient);
  if (skin) {
    SetSprite(image, reward->Icon());
  } else {
    Create(UIItemType::ItemPriceView, rewardPlace, {reward});
  }
  // The order counts from 0. With 2 days taken, orders 0 and 1 are marked as taken, order 2 is due
  // and has no mark, and order 3 is locked and darkened. The label adds 1, so the due one is day
  // 3.
  SetVisible(imageApply, reward->order < taken);
  SetVisible(imageLock, reward->order > taken);
  SetVisible(imageDark, reward->order > taken);
  day->text = Translate("label_day", reward->order + 1);
}

// This changes only the look of the item. The payment is made by the window's Claim.
void ItemDailyBonusCrowd::Get() {
  SetVisible(effect, true);
  SetVisible(imageApply, true);
}

void WindowDailyBonusCommon::Describe(Fields<WindowDailyBonusCommon>& fields) {
  fields.Base<Window>()
      .Required("root", &WindowDailyBonusCommon::root)
      .Optional("slider", &WindowDailyBonusCommon::slider)
      .Optional("text", &WindowDailyBonusCommon::text)
      .Required("buttonGet", &WindowDailyBonusCommon::buttonGet)
      .Optional("dataRewardCounterId", &WindowDailyBonusCommon::dataRewardCounterId);
}

void WindowDailyBonusCommon::Init() {
  Window::Init();
  OnPress(buttonGet, &WindowDailyBonusCommon::AfterTween);
}

void WindowDailyBonusCommon::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // The window object is used for several showings, so the flag and the button must be reset each
  // time, or the next day's reward would not be claimed.
  claimed = false;
  buttonGet->interactable = true;
  items.Clear();
  if (!CachedData(rewardCounter, ReferenceType::RewardsCounter, dataRewardCounterId)) return;
  const int taken = rewardCounter->Counter();
  const auto& rewards = rewardCounter->Reference()->rewards->items;
  SetText(text, fmt::format("{}/{}", taken, rewards.size()));
  // An empty list of rewards would make this a division by zero.
  if (slider && !rewards.empty())
    slider->SetValue(static_cast<float>(taken) / static_cast<float>(rewards.size()));
  for (const auto& reward : rewards) items.Add(UIItemType::ItemDailyBonus, root, {taken, reward});
}

void WindowDailyBonusCommon::Close(float timeout) {
  // The flag is set before Claim runs, so a second Close while the window is still closing pays
  // nothing more.
  if (!std::exchange(claimed, true)) Claim();
  Window::Close(timeout);
}

void WindowDailyBonusCommon::Claim() {
  buttonGet->interactable = false;
  if (!rewardCounter) return;
  // The items were added in the order of the rewards, so the number of days taken is the index of
  // the due one. It is read before Get takes the reward.
  if (ItemDailyBonusCrowd* today = items[rewardCounter->Counter()]) today->Get();
  ReferenceRewardUniversal* reward = rewardCounter->Get();
  // If the counter gives nothing, there is no payment and no DailyClaim.
  if (!reward) return;
  reward->Pay(payer);
  // Paid already: the menu only shows the coins flying in.
  Hub::Send(Message::DailyClaim);
}

}  // namespace Qavo::Crowd

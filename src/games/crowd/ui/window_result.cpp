/*
 * Turns the RunReport of a crowd into ranking rows, into the player's own outcome, and into the
 * payment made when a window goes. WindowResult and WindowOwnKilled both take the report in
 * AfterShow and keep it until Close or OnQuit, whichever comes first, pays it. Each guards against
 * paying twice: the first with the paid flag, the second by emptying its optional report. The
 * double reward passes through an ad callback and ends in the same Close as the single one.
 */
#include "games/crowd/ui/window_result.h"

#include "core/data/payer.h"
#include "core/data/profile_base.h"
#include "core/formats/number_format.h"
#include "engine/text/rich_text.h"
#include "games/crowd/data/counters.h"
#include "games/crowd/round/game_manager_crowd.h"
#include "games/crowd/round/player_crowd.h"

namespace Qavo::Crowd {
namespace {

constexpr Color kMedals[] = {Color::Rgb(0xEBBE14), Color::Rgb(0xA0DCE1), Color::Rgb(0xCD7332)};
constexpr Color kRivalSize = Color::Rgb(0x1EEBFF);
// Follows the number of medal colours, and is also the last place at which Celebrate plays the win
// sound.
constexpr int kPodium = std::size(kMedals);

// A missing reward gives an empty text, so callers need not test for null first.
std::string AmountOf(const IPrice* reward, IPayer* payer) {
  return reward ? reward->GetAmountString(payer) : "";
}

}  // namespace

void ItemTopRating::Describe(Fields<ItemTopRating>& fields) {
  fields.Base<UIItem>()
      .Required("teamColoredImage", &ItemTopRating::teamColoredImage)
      .Required("skinsIcon", &ItemTopRating::skinsIcon)
      .Optional("rewardAmountText", &ItemTopRating::rewardAmountText)
      .Optional("moneyAmountText", &ItemTopRating::moneyAmountText)
      .Required("skinsAmountText", &ItemTopRating::skinsAmountText)
      .Required("nicknameText", &ItemTopRating::nicknameText)
      .Required("positionTopText", &ItemTopRating::positionTopText)
      .Optional("rewardPlacer", &ItemTopRating::rewardPlacer)
      .Optional("positionTopPlacer", &ItemTopRating::positionTopPlacer)
      .Optional("deathIconPlacer", &ItemTopRating::deathIconPlacer)
      .Optional("ownSelectionBG", &ItemTopRating::ownSelectionBG);
}

void ItemTopRating::Initialize(const Parameters& parameters) {
  if (auto* crowd = parameters.Get<PlayerCrowd>()) UpdateData(*crowd);
}

void ItemTopRating::UpdateData(PlayerCrowd& crowd) {
  const RunReport report = crowd.Report();
  // Only logged: the row is still filled, with an empty money text.
  if (!report.reward) Log::Error("EMPTY Reward for {}", crowd.nick);
  SetVisible(rewardPlacer, report.rewardPlace.Get() != nullptr);
  SetText(rewardAmountText, AmountOf(report.rewardPlace, payer));
  SetText(moneyAmountText, AmountOf(report.reward.get(), payer));
  // Grouped as the amounts beside it are.
  skinsAmountText->text = ToFormatNumberSimple(crowd.Count());
  skinsAmountText->color = skinsIcon->color = crowd.isMine ? Color{} : kRivalSize;
  // Escaped, so that markup typed into a nickname shows as plain text.
  nicknameText->text = RichText::Escape(crowd.nick);
  const int position = crowd.Position();
  positionTopText->text = std::to_string(position);
  // Places count from 1 and the colours from 0: place 3 takes kMedals[2], while place 4, or a
  // place below 1, gets the default colour.
  positionTopText->color = position >= 1 && position <= kPodium ? kMedals[position - 1] : Color{};
  SetVisible(positionTopPlacer, !crowd.isDead);
  SetVisible(deathIconPlacer, crowd.isDead);
  SetVisible(ownSelectionBG, crowd.isMine);
  teamColoredImage->color = crowd.color;
}

void WindowResult::Describe(Fields<WindowResult>& fields) {
  fields.Base<Window>()
      .Required("playersTopPlacer", &WindowResult::playersTopPlacer)
      .Required("buttonDoubleReward", &WindowResult::buttonDoubleReward)
      .Required("buttonSingleReward", &WindowResult::buttonSingleReward)
      .Optional("getRewardText", &WindowResult::getRewardText)
      .Optional("placeText", &WindowResult::placeText)
      .Optional("goldText", &WindowResult::goldText)
      .Optional("starsText", &WindowResult::starsText)
      .Optional("winSound", &WindowResult::winSound)
      .Optional("loseSound", &WindowResult::loseSound)
      .Optional("dataWinDailyId", &WindowResult::dataWinDailyId)
      .Optional("dataWinsId", &WindowResult::dataWinsId);
}

void WindowResult::Init() {
  Window::Init();
  OnPress(buttonSingleReward, [this] { Close(-1); });
  OnPress(buttonDoubleReward, &WindowResult::OnDoubleRewardClick);
  SetText(getRewardText, Translate("c_get_extra_reward_caption"));
}

void WindowResult::Reaction(Message message, const Parameters& parameters) {
  // While the window shows, messages stop here and the base never hears them.
  if (!onScreen) Window::Reaction(message, parameters);
}

void WindowResult::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // The rows are rebuilt on each showing, so none are left from an earlier ranking.
  members.Clear();
  for (PlayerCrowd* crowd : parameters.Get<Crowds>()) {
    if (!crowd) continue;
    members.Add(UIItemType::ItemTopRating, playersTopPlacer, {crowd});
    // Every crowd gets a row, but the texts, the report and the celebration below belong to the
    // player's own.
    if (!crowd->isMine) continue;
    // Kept in the member because the payment comes later, from Close or OnQuit.
    report = crowd->Report();
    SetText(placeText, Translate("label_place", crowd->Position()));
    SetText(goldText, AmountOf(report.reward.get(), payer));
    SetText(starsText, AmountOf(report.rewardPlace, payer));
    Celebrate(crowd->Position());
  }
}

// Places 2 and 3 get the win sound but count no win; place 1 gets the sound and adds to both the
// daily and the total counter.
void WindowResult::Celebrate(int position) {
  PlaySound(position <= kPodium ? winSound : loseSound);
  if (position > 1) return;
  Counters::Add(dataWinDailyId);
  Counters::Add(dataWinsId);
}

void WindowResult::OnDoubleRewardClick() {
  // The callback holds a Handle and tests it, since the ad's answer may come after the window has
  // gone.
  const auto onAd = [self = Handle(this)](bool result) {
    if (self) self->OnCompleteReward(result);
  };
  // With no reward, or when Get returns false, the failure path runs at once.
  if (!report.reward || !report.reward->Get(payer, true, onAd)) OnCompleteReward(false);
}

// After a success the gold pays itself a second time, once this has returned.
void WindowResult::OnCompleteReward(bool result) {
  // Set before the result is looked at, so a failed ad counts as tried too.
  rewarded = true;
  // A failure leaves the window open and unpaid, so the single reward can still be taken.
  if (!result) return Event(Message::ShowWarning, {Translate("warning_text_no_video"), 2});
  if (report.rewardPlace) report.rewardPlace->Get(payer, false);
  Close(-1);
}

void WindowResult::Close(float timeout) {
  // Tests and sets the flag in one step. A second Close, or one that follows OnQuit, stops here
  // without paying or sending anything.
  if (std::exchange(paid, true)) return;
  report.Pay(payer);
  Hub::Send(Message::ToHangar, {rewarded});
  Window::Close(timeout);
}

// The single reward, as the button that takes it gives it; the ad's second one is not to be had.
void WindowResult::OnQuit() {
  // The reward is tested first: before a report has been taken, paid stays false and a later Close
  // can still pay.
  if (!report.reward || std::exchange(paid, true)) return;
  report.Pay(payer);
  // Saved at once, as a quit may leave no later moment to store the payment.
  if (auto* profile = Instance<IProfileCommon>()) profile->SaveImmediate();
}

void WindowOwnKilled::Describe(Fields<WindowOwnKilled>& fields) {
  fields.Base<Window>()
      .Optional("topPositionText", &WindowOwnKilled::topPositionText)
      .Optional("killerNickNameText", &WindowOwnKilled::killerNickNameText)
      .Optional("rewardAmountText", &WindowOwnKilled::rewardAmountText)
      .Optional("moneyAmountText", &WindowOwnKilled::moneyAmountText)
      .Optional("coloredImage", &WindowOwnKilled::coloredImage)
      .Required("okButton", &WindowOwnKilled::okButton);
}

void WindowOwnKilled::Init() {
  Window::Init();
  OnPress(okButton, [this] { Close(-1); });
}

void WindowOwnKilled::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  PlayerCrowd* own = parameters.Get<PlayerCrowd>(0);
  // Without the player's crowd the report stays empty, and Close then pays nothing.
  if (!own) return;
  report = own->Report();
  SetText(topPositionText, std::to_string(own->Position()));
  SetText(rewardAmountText, AmountOf(report->rewardPlace, payer));
  SetText(moneyAmountText, AmountOf(report->reward.get(), payer));
  const PlayerCrowd* killer = parameters.Get<PlayerCrowd>(1);
  // With no killer given, the player's own place and amounts are already written and only the
  // killer's name and colours are left alone.
  if (!killer) return;
  SetText(killerNickNameText, RichText::Escape(killer->nick));
  if (killerNickNameText) killerNickNameText->color = killer->color;
  if (coloredImage) coloredImage->color = killer->color;
}

void WindowOwnKilled::Close(float timeout) {
  // Moved out of the member before the message is sent, so that any further Close or OnQuit finds
  // nothing to pay.
  const std::optional<RunReport> unpaid = std::exchange(report, std::nullopt);
  // Sent even when there is nothing to pay.
  Hub::Send(Message::ToHangar);
  if (unpaid) {
    unpaid->Pay(payer);
    unpaid->Final(payer, false);
  }
  Window::Close(timeout);
}

// Settles the report as Close does, but sends no message, leaves the window as it is and saves the
// profile immediately.
void WindowOwnKilled::OnQuit() {
  const std::optional<RunReport> unpaid = std::exchange(report, std::nullopt);
  if (!unpaid) return;
  unpaid->Pay(payer);
  unpaid->Final(payer, false);
  if (auto* profile = Instance<IProfileCommon>()) profile->SaveImmediate();
}

}  // namespace Qavo::Crowd

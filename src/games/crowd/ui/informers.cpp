/*
 * Fills the windows that report kills, short notices, a new rank and a received reward. Banners
 * share one path: AfterShow fills the texts through the subclass's Fill and then sets the closing
 * time, and Reaction runs it again when a page request finds the banner already up. The other two
 * windows read one object from the parameters and leave their fields alone when it is absent.
 */
#include "games/crowd/ui/informers.h"

#include "core/data/payer.h"
#include "core/references/price_list.h"
#include "core/references/rank.h"
#include "engine/text/rich_text.h"
#include "games/crowd/round/player_crowd.h"

namespace Qavo::Crowd {
namespace {

constexpr Color kRed = Color::Rgb(0xff0000);

void ShowLine(Text* label, std::string text, Color color = {}) {
  // An empty text hides its label, so a line left over from an earlier showing cannot stay
  // visible.
  SetVisible(label, !text.empty());
  label->text = std::move(text);
  label->color = color;
}

}  // namespace

void Banner::Describe(Fields<Banner>& fields) {
  fields.Base<Window>().Optional("showTimeByDefault", &Banner::showTimeByDefault);
}

void Banner::Reaction(Message message, const Parameters& parameters) {
  // Read before the base class handles the message, since that may change it. Only a banner that
  // was up before and is still up is refilled here.
  const bool wasOnScreen = onScreen;
  Window::Reaction(message, parameters);
  if (message == Message::SetPage && wasOnScreen && onScreen) AfterShow(parameters);
}

void Banner::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  Fill(parameters);
  // An int of 5 keeps the banner for 5 seconds; zero or a negative one falls back to
  // `showTimeByDefault`.
  Close(static_cast<float>(Int(parameters) > 0 ? Int(parameters) : showTimeByDefault));
}

void WindowInformer::Describe(Fields<WindowInformer>& fields) {
  fields.Base<Banner>()
      .Optional("informerIcon", &WindowInformer::informerIcon)
      .Required("informerTopText", &WindowInformer::informerTopText)
      .Required("informerBottomText", &WindowInformer::informerBottomText);
}

void WindowInformer::Fill(const Parameters& parameters) {
  const PlayerCrowd* victim = parameters.Get<PlayerCrowd>(0);
  const PlayerCrowd* killer = parameters.Get<PlayerCrowd>(1);
  // No crowd in first place means that the parameters carry plain texts, which are translated
  // here, with the colour for the bottom line alone.
  if (!victim) {
    ShowLine(informerTopText, Translate(parameters.Get<std::string>(0)));
    ShowLine(informerBottomText, Translate(parameters.Get<std::string>(1)), parameters.Get<Color>());
    return SetVisible(informerIcon, parameters.Get<bool>());
  }
  // Hidden only when the player's own crowd is lost with no killer given; that case has a single
  // red line and no names.
  SetVisible(informerIcon, killer || !victim->isMine);
  if (!killer && victim->isMine) {
    ShowLine(informerTopText, Translate("caption_killed"), kRed);
    return ShowLine(informerBottomText, "");
  }
  // Three outcomes remain. A bot as killer puts its nick on top; the player as killer, or no
  // killer for another's crowd, gives the "you kill" caption. The bottom line names the victim, or
  // says "you" in red.
  const bool byBot = killer && !killer->isMine;
  ShowLine(
      informerTopText,
      byBot ? RichText::Escape(killer->nick) + Translate("caption_kill_to") : Translate("caption_you_kill"),
      killer ? killer->color : Color{});
  // Nicks are escaped so that markup characters in them show as text, while the captions come from
  // the translations.
  ShowLine(informerBottomText, victim->isMine ? Translate("caption_you") : RichText::Escape(victim->nick),
           victim->isMine ? kRed : victim->color);
}

void WindowTimeInformer::Describe(Fields<WindowTimeInformer>& fields) {
  fields.Base<Banner>().Required("informerText", &WindowTimeInformer::informerText);
}

void WindowTimeInformer::Fill(const Parameters& parameters) {
  ShowLine(informerText, Translate(Str(parameters)), parameters.Get<Color>());
}

void WindowRankUp::Describe(Fields<WindowRankUp>& fields) {
  fields.Base<Window>()
      .Optional("rankIcon", &WindowRankUp::rankIcon)
      .Optional("rewardIcon", &WindowRankUp::rewardIcon)
      .Optional("rewardAmountText", &WindowRankUp::rewardAmountText);
}

void WindowRankUp::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  const IRank* rank = parameters.Get<IRank>();
  if (!rank) return;
  SetSprite(rankIcon, rank->Icon());
  // A rank without rewards leaves the amount's text as it was, and so does a window without
  // `rewardIcon`.
  if (const auto& rewards = rank->Rewards()->items; rewardIcon && !rewards.empty())
    SetText(rewardAmountText, "+" + rewards.front()->GetAmountString(payer));
}

void WindowsCongratulationReward::Describe(Fields<WindowsCongratulationReward>& fields) {
  fields.Base<Window>()
      .Optional("okButton", &WindowsCongratulationReward::okButton)
      .Optional("rewardCaptionText", &WindowsCongratulationReward::rewardCaptionText)
      .Optional("rewardIcon", &WindowsCongratulationReward::rewardIcon)
      .Optional("timeCount", &WindowsCongratulationReward::timeCount);
}

void WindowsCongratulationReward::Init() {
  Window::Init();
  OnPress(okButton, [this] { Close(-1); });
}

void WindowsCongratulationReward::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  const IPrice* reward = parameters.Get<IPrice>();
  if (!reward) return;
  SetSprite(rewardIcon, reward->Icon());
  if (rewardCaptionText && reward->TextLeft().empty()) {
    Log::Error("reward with id {} has empty lefttext. It require to show congratulation captionn!",
               reward->Id());
    rewardCaptionText->text = Translate("caption_you_got") + " " + Translate(reward->TextRight());
  }
  // Reached only with a reward; without one, no closing time is set here.
  Close(static_cast<float>(timeCount));
}

}  // namespace Qavo::Crowd

/*
 * Fills the profile panel each time it is enabled, and again when the language changes while it is
 * active. Both go through OnEnabled, which reads the current nick and rank afresh.
 */
#include "games/crowd/ui/panel_profile.h"

#include "core/references/rank_system.h"
#include "engine/text/rich_text.h"
#include "games/crowd/data/player_nick.h"

namespace Qavo::Crowd {

void PanelProfile::Describe(Fields<PanelProfile>& fields) {
  fields.Base<UIBase>()
      .Required("nickText", &PanelProfile::nickText)
      .Required("rankText", &PanelProfile::rankText)
      .Required("rankIcon", &PanelProfile::rankIcon)
      .Required("progress", &PanelProfile::progress);
}

void PanelProfile::Start() { Registry::AddSubscriber(StaticType::Localization, this); }

void PanelProfile::Reaction(Message message, const Parameters&) {
  // A hidden panel can skip the message, as its next showing translates the caption anyway.
  if (message == Message::TranslateAll && Owner()->Active()) OnEnabled();
}

void PanelProfile::OnEnabled() {
  nickText->text = RichText::Escape(PlayerNick());
  const auto* ranks = Instance<IRankSystem>();
  const IRank* rank = ranks ? ranks->Current() : nullptr;
  // Without a rank only the nick is renewed.
  if (!rank) return;
  rankText->text = Translate("label_rank", rank->Level());
  SetSprite(rankIcon, rank->Icon());
  // A peaked rank shows a full bar, whatever its percentage.
  progress->fillAmount = rank->expa.Peaked() ? 1 : rank->expa.Percent();
}

}  // namespace Qavo::Crowd

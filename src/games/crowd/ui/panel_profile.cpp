#include "games/crowd/ui/panel_profile.h"

#include "core/data/data_values.h"
#include "core/references/rank_system.h"
#include "engine/text/rich_text.h"

namespace Qavo::Crowd {

void PanelProfile::Describe(Fields<PanelProfile>& fields) {
  fields.Base<UIBase>()
      .Required("nickText", &PanelProfile::nickText)
      .Required("rankText", &PanelProfile::rankText)
      .Required("rankIcon", &PanelProfile::rankIcon)
      .Required("progress", &PanelProfile::progress);
}

void PanelProfile::OnEnabled() {
  if (const auto* login = GetData<DataString>(ReferenceType::Strings, "strings.login"))
    nickText->text = RichText::Escape(login->value);
  const auto* ranks = Instance<IRankSystem>();
  const IRank* rank = ranks ? ranks->Current() : nullptr;
  if (!rank) return;
  rankText->text = Translate("label_rank", rank->Level());
  SetSprite(rankIcon, rank->Icon());
  progress->fillAmount = rank->expa.Peaked() ? 1 : rank->expa.Percent();
}

}  // namespace Qavo::Crowd

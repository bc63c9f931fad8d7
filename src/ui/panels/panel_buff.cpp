/*
 * Ties the badge to the bonus summary of one setting, which the handler given to Watch reads
 * afresh each time it runs.
 */
#include "ui/panels/panel_buff.h"

#include "core/data/bonus_summary.h"
#include "core/formats/number_format.h"

namespace Qavo {

void PanelBuff::Describe(Fields<PanelBuff>& fields) {
  fields.Base<UIBase>().Required("value", &PanelBuff::value).Optional("settingName", &PanelBuff::settingName);
}

void PanelBuff::Start() {
  auto* summaries = Instance<ISummaryInfo>(StaticType::SummaryInfo);
  DataBonusSummary* summary = summaries ? summaries->GetSummary(settingName) : nullptr;
  Watch(summary, [this, summary] {
    // The unrounded bonus is tested, so 1.004 shows the badge although its text rounds to 1.
    Owner()->SetActive(summary->Bonus() > 1);
    value->text = "x" + ToText(Round(summary->Bonus(), 2));
  });
}

}  // namespace Qavo

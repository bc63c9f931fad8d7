/*
 * Shows the player's gold and the income per second. A change of gold starts a pulse that ends by
 * writing the amount, while changes to the board, the watched settings or the language only raise
 * a flag, which OnLateFrame turns into one rewrite of the income.
 */
#include "games/merge/ui/panel_gold.h"

#include "core/data/bonus_summary.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "games/merge/data/data_slots.h"
#include "games/merge/data/ids.h"
#include "games/merge/ui/screen_helpers.h"
#include "ui/tweens/tween_extensions.h"

namespace Qavo::Merge {

void PanelGold::Describe(Fields<PanelGold>& fields) {
  fields.Base<UIBase>()
      .Required("value", &PanelGold::value)
      .Required("delta", &PanelGold::delta)
      .Required("valueTransform", &PanelGold::valueTransform)
      .Optional("settingNames", &PanelGold::settingNames);
}

void PanelGold::Start() {
  Registry::AddSubscriber(StaticType::Localization, this);
  const auto note = [this] { incomeChanged = true; };
  if (auto* summaries = Instance<ISummaryInfo>()) {
    for (const SettingName setting : settingNames) Watch(summaries->GetSummary(setting), note);
  }
  Watch(Board(), note);
  dataGold = GetData<DataResource>(ReferenceType::Resources, kGold);
  // Without a gold record the amount is never written, but the income is still kept up to date.
  if (!dataGold) return;
  dataGold->OnChangedItem.Add(this, &PanelGold::OnUpdate);
  // The first amount is written directly, without a pulse.
  UpdateGold();
}

void PanelGold::Reaction(Message message, const Parameters&) {
  if (message == Message::TranslateAll) incomeChanged = true;  // the unit is a word
}

// Once a frame at most, and after the last of its changes.
void PanelGold::OnLateFrame() {
  if (std::exchange(incomeChanged, false)) UpdateEarnings();
}

void PanelGold::OnUpdate() {
  TweenExtensions::TweenScale(valueTransform, {this, &PanelGold::UpdateGold}, 1.14f, 0.08f);
}

// Reads the amount when called, not when the pulse began: if gold goes from 100 to 150 and then
// 170 during a pulse, 170 is written.
void PanelGold::UpdateGold() { value->text = ToFormatNumber(dataGold->value); }

void PanelGold::UpdateEarnings() {
  if (Board())
    delta->text = fmt::format("{}/{}", ToFormatNumber(Board()->EarningInSecond()), Translate("label_sec"));
}

}  // namespace Qavo::Merge

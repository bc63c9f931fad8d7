/*
 * Polls the current rank and copies its icon, name and experience into the widgets, leaving them
 * as they were while there is no rank service or no rank.
 */
#include "ui/panels/panel_rank_progress.h"

#include "core/references/rank_system.h"

namespace Qavo {

void PanelRankProgress::Describe(Fields<PanelRankProgress>& fields) {
  fields.Required("icon", &PanelRankProgress::icon)
      .Required("fill", &PanelRankProgress::fill)
      .Required("title", &PanelRankProgress::title)
      .Required("progress", &PanelRankProgress::progress);
}

void PanelRankProgress::OnFrame() {
  const auto* ranks = Instance<IRankSystem>();
  const IRank* rank = ranks ? ranks->Current() : nullptr;
  if (!rank) return;
  icon->sprite = rank->IconSprite();
  title->SetKey(rank->Name());
  const Clamper& experience = rank->expa;
  // A range without width marks the top rank: full bar, no text. Otherwise 40.4 of 100 reads "40 /
  // 100".
  const bool highest = experience.max <= experience.min;
  fill->fillAmount = highest ? 1 : experience.Percent();
  progress->text = highest ? "" : fmt::format("{:.0f} / {:.0f}", experience.current, experience.max);
}

}  // namespace Qavo

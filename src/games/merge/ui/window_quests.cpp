/*
 * Lists quests with their progress and pays out their rewards. The window makes one cell per quest
 * record, sorted into daily quests and the rest, and each cell then watches its own record and
 * redraws itself. A claim goes from the cell's button to the record, and on success to the
 * congratulation page. A separate badge watches the whole collection and lights up while a
 * completed quest waits to be collected.
 */
#include "games/merge/ui/window_quests.h"

#include "core/data/payer.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "games/merge/ui/screen_helpers.h"
#include "ui/hub.h"

namespace Qavo::Merge {

void ItemQuestMergeGames::Describe(Fields<ItemQuestMergeGames>& fields) {
  using Self = ItemQuestMergeGames;
  fields.Base<UIBase>()
      .Optional("txtDescription", &Self::txtDescription)
      .Optional("txtProgress", &Self::txtProgress)
      .Optional("btnClaimText", &Self::btnClaimText)
      .Optional("icon", &Self::icon)
      .Optional("sliderProgress", &Self::sliderProgress)
      .Required("rewardPricePlacer", &Self::rewardPricePlacer)
      .Required("btnClaim", &Self::btnClaim)
      .Optional("soundClaim", &Self::soundClaim);
}

void ItemQuestMergeGames::Initialize(const Parameters& parameters) {
  if (btnClaimText) btnClaimText->SetKey("c_claim");
  quest = parameters.Get<DataQuest>();
  Owner()->name = quest->referenceId;
  OnPress(btnClaim, &ItemQuestMergeGames::OnClaimClick, -1);
  Watch(quest, &ItemQuestMergeGames::UpdateItem);
}

void ItemQuestMergeGames::UpdateItem() {
  // OnEnabled also calls this, and it can do so before Initialize has supplied a quest.
  if (!quest) return;
  const ReferenceQuestGrade* grade = quest->CurrentGrade();
  // Without a current grade there is no target or reward to draw, so the cell is hidden and the
  // rest is skipped.
  Owner()->SetActive(grade && quest->state != QuestState::Collected);
  if (!grade) return;
  const ReferenceQuest& design = *quest->Reference();
  SetText(txtDescription, Translate(design.Name()));
  SetSprite(icon, design.Icon());
  // Where more is better, the number stops at the target: 12 of 10 reads 10/10. Where less is
  // better the true amount is shown, as a value above the target means the quest is still open.
  const double shown = design.lowerBetter ? quest->amount : std::min(quest->amount, grade->amount);
  SetText(txtProgress, fmt::format("{}/{}", ToText(shown), ToText(grade->amount)));
  // Where less is better, the bar fills as the amount comes down to the target.
  const double share = design.lowerBetter ? grade->amount / quest->amount : quest->amount / grade->amount;
  // With a target of 10 and lower being better, an amount of 40 gives 0.25, and 5 gives 2, which
  // is clamped to 1. A division by zero gives infinity or no number at all, and either is shown as
  // a full bar.
  if (sliderProgress)
    sliderProgress->SetValue(std::isfinite(share) ? std::clamp(static_cast<float>(share), 0.f, 1.f) : 1);

  // The grade can change while the cell lives on, so an existing view is given the new reward. The
  // options are passed just once, when the view is made.
  if (priceViewVerticalItem) {
    priceViewVerticalItem->UpdateItem(grade->reward.get());
  } else {
    std::vector<PriceViewOption> options;
    if (design.QuestType() == "quest.rating") options.push_back(PriceViewOption::HideRight);
    priceViewVerticalItem =
        Create<ItemPriceView>(UIItemType::ItemPriceQuestView, rewardPricePlacer, {grade->reward, options});
  }
  // The button and the bar take turns: a completed quest shows the button, and any other state
  // shows the bar.
  SetVisible(btnClaim, quest->state == QuestState::Completed);
  SetVisible(sliderProgress, quest->state != QuestState::Completed);
}

void ItemQuestMergeGames::OnClaimClick() {
  // Taken before Collect, which may move the quest on to its next grade. Read afterwards, the page
  // could show a reward other than the one just paid.
  const ReferenceQuestGrade* claimed = quest->CurrentGrade();
  // A refused claim ends here, without a sound or a page.
  if (!quest->Collect(payer)) return;
  PlaySound(soundClaim);
  Hub::ShowPage(Page::CongratulatePrice, Page::Quests, claimed->reward);
}

void WindowQuestsMergeGame::Describe(Fields<WindowQuestsMergeGame>& fields) {
  using Self = WindowQuestsMergeGame;
  fields.Base<Window>()
      .Required("scroller", &Self::scroller)
      .Required("ctrDailyQuestsPlacer", &Self::ctrDailyQuestsPlacer)
      .Required("ctrAchievmentsPlacer", &Self::ctrAchievmentsPlacer)
      .Required("objDailyContainer", &Self::objDailyContainer);
}

void WindowQuestsMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // Fetched before Watch, as UpdateBonuses reads the records through this member.
  dataQuests = GetDatas<DataQuests>(ReferenceType::Quests);
  ShowShopResources();
  Watch(dataQuests, &WindowQuestsMergeGame::UpdateBonuses);
  scroller->SetVerticalPosition(1);
}

void WindowQuestsMergeGame::AfterHide(const Parameters& parameters) {
  Window::AfterHide(parameters);
  // Undoes the Watch of AfterShow, so a hidden window does not react to changes and the next
  // showing starts a single new subscription.
  if (dataQuests) dataQuests->OnChangedCollection.Remove(this);
}

void WindowQuestsMergeGame::UpdateBonuses() {
  CheckAndCreate();
  // The daily block goes away when its last quest is collected. A quest that is completed but not
  // yet claimed still keeps it open. Records without a reference are passed over.
  SetVisible(objDailyContainer, std::ranges::any_of(dataQuests->Records(), [](const DataQuest* quest) {
               return quest->Reference() && quest->Reference()->section == QuestSection::DailyQuests &&
                      quest->state != QuestState::Collected;
             }));
}

void WindowQuestsMergeGame::CheckAndCreate() {
  const auto* quests = GetRefs<ReferenceQuests>(ReferenceType::Quests);
  // Cells are made once for the life of the list. If the references are missing the list stays
  // empty, so the next change tries again.
  if (!cells.empty() || !quests) return;
  for (const ReferenceQuest* quest : quests->Sorted()) {
    // A cell reads its record as soon as it is made, so a quest without one is logged and left out
    // while the others still appear.
    if (!quest->Data()) {
      Log::Error("{0} data is null! ", quest->id);
      continue;
    }
    // Whatever is not a daily quest goes to the achievements.
    const bool daily = quest->section == QuestSection::DailyQuests;
    cells.Add(UIItemType::ItemQuestView, daily ? ctrDailyQuestsPlacer : ctrAchievmentsPlacer,
              {quest->Data()});
  }
}

void QuestsBadge::Start() {
  auto* quests = GetDatas<DataQuests>(ReferenceType::Quests);
  Watch(quests, [this, quests] {
    // Completed means earned but not collected, so claiming the last such quest turns the badge
    // off.
    Owner()->SetActive(std::ranges::count(quests->Records(), QuestState::Completed, &DataQuest::state) > 0);
  });
}

}  // namespace Qavo::Merge

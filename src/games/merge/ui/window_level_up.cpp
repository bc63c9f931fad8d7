/*
 * Shows a rank the player has reached: its level, its rewards as a row of items, and a bar that
 * leads towards coming ranks with gems. For the bar, the ranks are cut into stretches by
 * RewardsInterval::Of, the stretch around the level is picked by Around, and GetFillAmount turns
 * the level into a share of it. The stretches are worked out on the first showing that needs them
 * and kept, while the reward items are made anew each time.
 */
#include "games/merge/ui/window_level_up.h"

#include "core/data/payer.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "games/merge/data/ids.h"

namespace Qavo::Merge {
namespace {

bool GivesGems(const IRank& rank) {
  return std::ranges::any_of(rank.Rewards()->items, [](const auto& reward) {
    return reward->resourceType == ReferenceType::Resources && reward->resourceId == kGems;
  });
}

std::string LevelLabel(int64_t level) { return fmt::format("{} {}", Translate("c_lv"), level); }

}  // namespace

// Level 1 and the ranks with gems are collected until a stretch has a start and three steps. Its
// last level then also opens the next stretch. With gems at 3, 5, 8 and 10 the result is {1, 3, 5,
// 8} and {8, 10}.
std::vector<RewardsInterval> RewardsInterval::Of(std::vector<const IRank*> ranks) {
  // Around takes the front and back of a stretch as its lowest and highest level, which holds only
  // if levels are added in rising order.
  std::ranges::stable_sort(ranks, {}, &IRank::Level);
  std::vector<RewardsInterval> intervals;
  for (const IRank* rank : ranks) {
    // Level 1 counts even without gems, so that the first stretch starts where the player does.
    if (rank->Level() != 1 && !GivesGems(*rank)) continue;
    if (intervals.empty()) intervals.emplace_back();
    intervals.back().levels.push_back(rank->Level());
    // The size is above kSteps at four levels: the start and three steps. If no gems follow, the
    // new stretch stays with its single level.
    if (intervals.back().levels.size() > kSteps) intervals.push_back({{rank->Level()}});
  }
  return intervals;
}

const RewardsInterval* RewardsInterval::Around(const std::vector<RewardsInterval>& intervals, int64_t level) {
  for (const RewardsInterval& interval : intervals) {
    // Both ends are included, so a border level belongs to two stretches and the earlier one wins.
    // With {1, 3, 5, 8} and {8, 10}, level 8 shows the first one completed and level 9 moves on to
    // the second.
    if (interval.levels.front() <= level && level <= interval.levels.back()) return &interval;
  }
  return intervals.empty() ? nullptr : &intervals.back();
}

float RewardsInterval::GetFillAmount(int64_t level) const {
  // A stretch with a start and no steps has nothing left to reach, so it counts as full. This also
  // keeps the division below from being by zero.
  if (levels.size() < 2) return 1;
  float sum = 0;
  for (size_t step = 1; step < levels.size(); ++step) {
    // The shares are averaged over the steps, so a step of five levels takes as much of the bar as
    // a step of two. In {8, 10} level 9 is halfway through the single step and gives 0.5.
    sum += InverseLerp(static_cast<float>(levels[step - 1]), static_cast<float>(levels[step]),
                       static_cast<float>(level));
  }
  return sum / static_cast<float>(levels.size() - 1);
}

void ItemLevelUpAwardMergeGames::Describe(Fields<ItemLevelUpAwardMergeGames>& fields) {
  using Self = ItemLevelUpAwardMergeGames;
  fields.Base<UIBase>()
      .Optional("icon", &Self::icon)
      .Optional("amountText", &Self::amountText)
      .Optional("awardNameText", &Self::awardNameText)
      .Optional("specialAmountPlace", &Self::specialAmountPlace)
      .Optional("specialAmountText", &Self::specialAmountText);
}

void ItemLevelUpAwardMergeGames::Initialize(const Parameters& parameters) {
  const ReferencePrice& price = *parameters.Get<ReferencePrice>();
  id = parameters.Get<int>();
  SetSprite(icon, price.Icon());
  const bool isResource = price.resourceType == ReferenceType::Resources;
  const double amount = price.GetAmount(payer);
  // An amount of 5 reads "5" for a resource and "+5" for anything else, each in its own text. Zero
  // or less is shown as the translated word for none.
  SetText(isResource ? amountText : specialAmountText,
          amount > 0 ? (isResource ? "" : "+") + ToFormatNumber(amount) : Translate("none"));
  SetVisible(amountText, isResource);
  SetVisible(specialAmountPlace, !isResource);
  SetText(awardNameText, Translate(price.TextLeft()));
}

void WindowLevelUpMergeGame::Describe(Fields<WindowLevelUpMergeGame>& fields) {
  using Self = WindowLevelUpMergeGame;
  fields.Base<Window>()
      .Optional("txtUserLevel", &Self::txtUserLevel)
      .Optional("txtStartLevel", &Self::txtStartLevel)
      .Required("cntAwardItems", &Self::cntAwardItems)
      .Optional("imgExperienceProgress", &Self::imgExperienceProgress)
      .Optional("txtFirstStepLevel", &Self::txtFirstStepLevel)
      .Optional("txtSecondStepLevel", &Self::txtSecondStepLevel)
      .Optional("txtThirdStepLevel", &Self::txtThirdStepLevel)
      .Optional("objGotText1", &Self::objGotText1)
      .Optional("objGotText2", &Self::objGotText2)
      .Optional("objGotText3", &Self::objGotText3);
}

void WindowLevelUpMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  const auto* rank = parameters.Get<IRank>();
  if (!rank) return;
  SetText(txtUserLevel, std::to_string(rank->Level()));
  UpdateProgressImage(rank->Level());
  UpdateRewards(*rank);
}

void WindowLevelUpMergeGame::UpdateRewards(const IRank& rank) {
  // The window can be shown again for another rank, whose rewards must not be added to the old
  // ones.
  rewardItems.Clear();
  Log::Error("Level rewards: {0}", rank.Rewards()->items.size());
  for (const auto& reward : rank.Rewards()->items) {
    const ReferenceType kind = reward->resourceType;
    // Rewards of other kinds get no item here, so the row can be shorter than the rank's list.
    if (kind == ReferenceType::Resources || kind == ReferenceType::Slots || kind == ReferenceType::Spawns) {
      rewardItems.Add(UIItemType::ItemLevelUpAward, cntAwardItems, {reward});
    }
  }
}

void WindowLevelUpMergeGame::UpdateProgressImage(int64_t level) {
  const auto* design = GetRefs<ReferenceRanks>(ReferenceType::Ranks);
  // Without the bar's image the step labels are left alone too, not just the fill.
  if (!imgExperienceProgress || !design) return;
  if (rewardIntervals.empty()) {
    const auto ranks = design->Sorted();
    rewardIntervals = RewardsInterval::Of({ranks.begin(), ranks.end()});
  }
  const RewardsInterval* interval = RewardsInterval::Around(rewardIntervals, level);
  if (!interval) return;
  SetText(txtStartLevel, LevelLabel(interval->levels.front()));
  const std::pair<Text*, SceneObject*> marks[] = {
      {txtFirstStepLevel, objGotText1}, {txtSecondStepLevel, objGotText2}, {txtThirdStepLevel, objGotText3}};
  for (size_t step = 0; const auto& [label, reached] : marks) {
    // The counter is raised before it is compared, so the first mark stands for levels[1], as
    // levels[0] is the start. In {8, 10} the size is 2: the first mark exists, and the second and
    // third are hidden.
    const bool exists = ++step < interval->levels.size();
    if (label) SetVisible(label->Owner()->Parent(), exists);
    if (!exists) continue;
    SetText(label, LevelLabel(interval->levels[step]));
    // A step counts as reached on its very level, not one later.
    SetVisible(reached, level >= interval->levels[step]);
  }
  imgExperienceProgress->fillAmount = interval->GetFillAmount(level);
}

}  // namespace Qavo::Merge

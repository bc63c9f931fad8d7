#pragma once

#include "core/references/rank.h"
#include "ui/items/ui_item.h"
#include "ui/window.h"

namespace Qavo::Merge {

// A stretch of ranks that ends at the third rank after its start that gives gems.
struct RewardsInterval {
  static constexpr size_t kSteps = 3;

  // Each begins where the one before it ends. `ranks` may be in any order.
  static std::vector<RewardsInterval> Of(std::vector<const IRank*> ranks);
  // The first that holds the level, else the last. Null only when there are none.
  static const RewardsInterval* Around(const std::vector<RewardsInterval>& intervals, int64_t level);
  // Each step is an equal share of the whole.
  float GetFillAmount(int64_t level) const;

  std::vector<int64_t> levels;  // the start, then the steps
};

// One reward of a rank: [ReferencePrice].
class ItemLevelUpAwardMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemLevelUpAwardMergeGames>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Image> icon;
  Handle<Text> amountText, awardNameText;
  Handle<SceneObject> specialAmountPlace;  // for cells and places on the track
  Handle<Text> specialAmountText;
};

// A placeholder that shows only what its template has.
class ItemLevelReward : public UIItem {
 public:
  void Initialize(const Parameters&) override {}
};

// Shows a new rank and its rewards, which the rank system has paid already: [IRank].
class WindowLevelUpMergeGame : public Window {
 public:
  static void Describe(Fields<WindowLevelUpMergeGame>& fields);

  Handle<Text> txtUserLevel, txtStartLevel;
  Handle<SceneObject> cntAwardItems;
  Handle<Image> imgExperienceProgress;
  // The parent of each is hidden with its step.
  Handle<Text> txtFirstStepLevel, txtSecondStepLevel, txtThirdStepLevel;
  Handle<SceneObject> objGotText1, objGotText2, objGotText3;

 private:
  void AfterShow(const Parameters& parameters) override;
  void UpdateRewards(const IRank& rank);
  void UpdateProgressImage(int64_t level);

  ItemList<> rewardItems;
  std::vector<RewardsInterval> rewardIntervals;
};

}  // namespace Qavo::Merge

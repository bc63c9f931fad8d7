#pragma once

#include "core/data/data_quest.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "ui/items/item_price_view.h"
#include "ui/window.h"

namespace Qavo::Merge {

// One quest, with its progress or its claim button. It hides once there is nothing left to collect.
class ItemQuestMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemQuestMergeGames>& fields);
  // [DataQuest]
  void Initialize(const Parameters& parameters) override;

  Handle<Text> txtDescription, txtProgress, btnClaimText;
  Handle<Image> icon;
  Handle<Slider> sliderProgress;
  Handle<SceneObject> rewardPricePlacer;
  Handle<Button> btnClaim;
  int soundClaim = 7;

 private:
  void OnEnabled() override { UpdateItem(); }
  void UpdateItem();
  void OnClaimClick();

  Handle<DataQuest> quest;
  Handle<ItemPriceView> priceViewVerticalItem;
};

class WindowQuestsMergeGame : public Window {
 public:
  static void Describe(Fields<WindowQuestsMergeGame>& fields);

  Handle<ScrollView> scroller;
  Handle<SceneObject> ctrDailyQuestsPlacer, ctrAchievmentsPlacer;
  Handle<SceneObject> objDailyContainer;  // shown while a daily quest is left

 private:
  void AfterShow(const Parameters& parameters) override;
  void AfterHide(const Parameters& parameters) override;
  void CheckAndCreate();
  void UpdateBonuses();

  Handle<DataQuests> dataQuests;
  ItemList<> cells;
};

// Active while some quest has a reward waiting.
class QuestsBadge : public UIBase {
  void Start() override;
};

}  // namespace Qavo::Merge

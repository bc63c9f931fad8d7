/*
 * Hands the merge game's classes to the type registry in one call, from design records through
 * panels, windows and items to the office. Four of them are registered a second time, as kinds of
 * price or quest. The call has to come before any content that names these types is loaded, and a
 * new class that content should name has to be added here.
 */
#include "games/merge/register.h"

#include "core/references/price_list.h"
#include "games/merge/board/board_buttons.h"
#include "games/merge/board/case_generator.h"
#include "games/merge/data/board_rewards.h"
#include "games/merge/data/local_leaderboard.h"
#include "games/merge/data/profile.h"
#include "games/merge/data/quests.h"
#include "games/merge/office/office_views.h"
#include "games/merge/shop/boost_shops.h"
#include "games/merge/shop/in_game_shop.h"
#include "games/merge/shop/spare_items.h"
#include "games/merge/shop/window_converter.h"
#include "games/merge/shop/window_shop.h"
#include "games/merge/track/flying_bonus.h"
#include "games/merge/ui/career_items.h"
#include "games/merge/ui/feature_checker.h"
#include "games/merge/ui/header_items.h"
#include "games/merge/ui/news_windows.h"
#include "games/merge/ui/offline_windows.h"
#include "games/merge/ui/panel_gold.h"
#include "games/merge/ui/panel_tutorial.h"
#include "games/merge/ui/window_career.h"
#include "games/merge/ui/window_level_up.h"
#include "games/merge/ui/window_quests.h"
#include "games/merge/ui/window_roulette.h"

namespace Qavo::Merge {

void Register() {
  // Each class is a template argument, so a misspelt or undeclared name stops the build here
  // instead of surfacing when content is loaded.
  Types::Register<ReferenceUnit, ReferenceUnits, RequirementUnitLevel, RequirementUnitLevelEqual,
                  ReferenceSlots, ReferenceRewardSlot, ReferenceRewardSpawn, CaseItemGenerationSettings,
                  ReferenceSettingsUnitLevel, ReferenceSettingsUnitLevels, ReferenceRandomBonus,
                  ReferenceRandomBonuses, ReferenceQuestMerge, ReferenceQuestUnit, ReferenceFeature,
                  ReferenceFeatures>();
  // Both rewards are in the list above as well. That entry registers the class; this one makes it
  // a kind of ReferencePrices. A new reward of this sort needs both.
  ReferencePrices::RegisterKind<ReferenceRewardSlot>();
  ReferencePrices::RegisterKind<ReferenceRewardSpawn>();
  // The same pairing for quests: the class above, its kind here.
  ReferenceQuests::RegisterKind<ReferenceQuestMerge>();
  ReferenceQuests::RegisterKind<ReferenceQuestUnit>();

  Types::Register<ProfileMergeGames, ReferencesContainerMergeGames, SummaryInfoMergeGames, TutorialMergeGames,
                  CaseGenerator, DragAndDropController, InGameShopMergeGames, LocalLeaderboard>();

  Types::Register<PanelSlots, PanelDrag, PanelTrack, PanelSpawns, PanelGold, PanelRandomBonus, PanelTutorial,
                  ButtonFastBuyUnitMergeGames, ButtonRemoveUnitMergeGames, FeatureChecker, TutorialGate,
                  QuestsBadge, EffectsLayer>();

  Types::Register<
      WindowLoadingScreen, WindowOfflineEarningMergeGame, WindowRandomBonusMergeGame,
      WindowSpeedBoostMergeGame, WindowUnitFreeUpgradeMergeGame, WindowUnitFreeUpgradeWowMergeGame,
      WindowGemShop, WindowRoulette, WindowNewResearchMergeGame, WindowNewDepartmentCongratulateMergeGame,
      WindowUpgradeCongratulateMergeGame, WindowBonusInfoMergeGame, WindowQuestsMergeGame,
      WindowLevelUpMergeGame, WindowCareerMergeGame, WindowAchievmentMergeGame, WindowShopMergeGame,
      WindowShopBoostMergeGame, WindowShopTycoonMergeGame, WindowConverter>();

  Types::Register<ItemSlotsRowMergeGames, ItemSlotMergeGames, ItemUnitMergeGames, ItemWayMergeGames,
                  ItemUnitSpawnMergeGames, ItemSpawnMergeGames, ItemRandomBonus, ItemSpinMergeGames,
                  ItemCharacterMergeGames, ItemQuestMergeGames, ItemLevelUpAwardMergeGames, ItemLevelReward,
                  ItemExperienceMergeGames, ItemResource, ItemAwardMergeGames, ItemEquipmentMergeGames,
                  ItemParameterViewMergeGames, ItemRequirementViewMergeGames, ItemShopUnitMergeGames,
                  ItemShopOthersMergeGames, ItemShopBoostMergeGames, ItemShopTycoonMergeGames,
                  ItemBoostShopMergeGames, ItemBoostIconMergeGames, ItemSpecButtonMergeGames>();

  // Registering builds nothing: DepartmentsView acts only when a ProfileLoaded reaches it.
  // WindowQuests is the office's own class, apart from WindowQuestsMergeGame above.
  // ReferenceUpgrades and DataDepartments are not listed, as their owners create them directly
  // with make_shared.
  Types::Register<ProfileCommon, ReferenceDepartment, ReferenceDepartments, ReferenceRoom, ReferenceRooms,
                  ReferenceUpgrade, ReferenceWorker, DepartmentsView, DepartmentView, RoomView, WorkSpaceView,
                  WindowStore, WindowComputer, WindowOrder, WindowOrders, WindowPR, WindowQuests,
                  WindowWorkers>();
}

}  // namespace Qavo::Merge

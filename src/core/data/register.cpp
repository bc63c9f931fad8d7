/*
 * Hands the engine's type registry one flat list of classes, in a single function with no state or
 * branches of its own. The list runs from the plain records through prices, rewards, actions,
 * requirements, bonuses, quests and ranks to the services that work with them. A new record kind
 * and its collection are two separate classes, so both have to be entered here.
 */
#include "core/data/register.h"

#include "core/data/bonus_summary.h"
#include "core/data/daily_bonus_controller.h"
#include "core/data/profile_base.h"
#include "core/references/bonuses.h"
#include "core/references/offers.h"
#include "core/references/quest_diary.h"
#include "core/references/quest_kinds.h"
#include "core/references/rank_system.h"
#include "core/references/reference_scene.h"
#include "core/references/references_container.h"
#include "core/references/slot_farm.h"
#include "core/references/top.h"
#include "engine/content/fields.h"

namespace Qavo {

// Has to run before content that names one of these classes is read, since a name can be resolved
// only once it is registered.
void RegisterData() {
  Types::Register<ReferenceBool, ReferenceBools, ReferenceLong, ReferenceLongs, ReferenceString,
                  ReferenceStrings, ReferenceMember, ReferenceMembers, ReferenceResource, ReferenceResources,
                  ReferenceScene, ReferenceScenes, ReferenceSelectableObject>();
  Types::Register<ReferencePriceResource, ReferencePriceDependence, ReferencePriceGeometryProgression,
                  ReferencePriceTable, ReferencePriceAds, ReferencePrices>();
  Types::Register<ReferenceRewardResource, ReferenceRewardEarning, ReferenceRewardUniversal,
                  ReferenceRewardsUniversal, ReferenceRewardWeight, ReferenceRewardsWeight,
                  ReferenceRewardCounter, ReferenceRewardsCounter>();
  Types::Register<ReferenceAction, ReferenceActions, ReferenceActionADS, ReferenceActionsADS,
                  ReferenceLootBox, ReferenceLootBoxes, ReferenceTimeWarp, ReferenceTimeWarps>();
  Types::Register<RequirementTimeResource, RequirementQuestComplete, RequirementUserLevel>();
  Types::Register<ReferenceBonusGrade, ReferencePermanentBonus, ReferencePermanentBonuses, ReferenceTimeBonus,
                  ReferenceTimeBonusClass, ReferenceTimeBonuses>();
  Types::Register<ReferenceQuestAds, ReferenceQuestLong, ReferenceQuestRank, ReferenceQuestRating,
                  ReferenceQuests>();
  Types::Register<ReferenceRank, ReferenceRanks, ReferenceTop, ReferenceTops, ReferenceRewardPlace,
                  ReferenceRewardPlaceContainer, ReferenceRewardsPlaceContainer>();
  Types::Register<ReferenceSlotFarm, ReferenceSlot>();
  // ProfileBase is entered as itself, so content can use it without a subclass: it makes four
  // collections of its own and, in OnCreated, adds those that its `collections` field lists.
  Types::Register<ReferencesContainer, ProfileBase, RankSystem, DailyBonusController, SummaryInfo,
                  QUESTS::QuestsController>();
}

}  // namespace Qavo

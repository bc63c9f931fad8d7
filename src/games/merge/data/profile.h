/*
 * Gathers the merge game's saved parts into one profile, and gives the game its own types for the
 * design data container, the bonus summary and the tutorial flag.
 */
#pragma once

#include "core/data/bonus_summary.h"
#include "core/data/data_bonuses.h"
#include "core/data/data_offers.h"
#include "core/data/data_quest.h"
#include "core/data/data_top.h"
#include "core/data/profile_base.h"
#include "core/references/references_container.h"
#include "games/merge/data/data_slots.h"
#include "games/merge/data/features.h"
#include "games/merge/data/random_bonus.h"
#include "ui/tutorial_records.h"

namespace Qavo::Merge {

// Member initialisers run in the order of declaration, after the ProfileBase constructor, so
// moving a line changes the order of the Keep calls. The pointers are const: a part can change its
// contents but cannot be swapped for another while the profile lives. This class deletes none of
// them.
class ProfileMergeGames : public ProfileBase {
 public:
  DataTimeBonuses* const timeBonuses = Keep<DataTimeBonuses>("timeBonuses");
  DataUnits* const units = Keep<DataUnits>("units");
  DataSlots* const slots = Keep<DataSlots>("slots");
  DataPermanentBonuses* const permanentBonuses = Keep<DataPermanentBonuses>("permanentBonuses");
  DataRandomBonuses* const randomBonuses = Keep<DataRandomBonuses>("randomBonuses");
  DataActions* const actions = Keep<DataActions>("actions");
  DataTimeWarps* const timeWarps = Keep<DataTimeWarps>("timeWarps");
  DataLootBoxes* const roulettes = Keep<DataLootBoxes>("roulettes");
  DataTops* const tops = Keep<DataTops>("tops");
  DataQuests* const quests = Keep<DataQuests>("quests");
  DataTutorials* const tutorials = Keep<DataTutorials>("tutorials");
  DataFeatures* const features = Keep<DataFeatures>("features");
};

// What these two hold is all in their templates.
class ReferencesContainerMergeGames : public ReferencesContainerBase {};
class SummaryInfoMergeGames : public SummaryInfo {};

// Only a flag under the tutorial's key. The game itself asks the DataTutorial record.
class TutorialMergeGames : public StaticBehaviour, public ITutorial {
 public:
  StaticType ServiceKey() const override { return StaticType::Tutorial; }
  bool IsCompleted() const override { return isComplete; }

  // Starts false, and IsCompleted gives it as it stands; it is not worked out from the tutorial
  // records.
  bool isComplete = false;
};

}  // namespace Qavo::Merge

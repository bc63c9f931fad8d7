/*
 * Gives the game its own profile type, the base profile plus five collections, and its own
 * references container, which adds nothing to its base.
 */
#pragma once

#include "core/data/data_offers.h"
#include "core/data/data_quest.h"
#include "core/data/data_top.h"
#include "core/data/profile_base.h"
#include "core/references/references_container.h"
#include "games/crowd/data/data_objects.h"

namespace Qavo::Crowd {

class ProfileCrowd : public ProfileBase {
 public:
  // Each pointer is const and set during construction, so it cannot be redirected later, while the
  // collection behind it can still change.
  DataUnitsCrowd* const units = Keep<DataUnitsCrowd>("units");
  DataQuests* const quests = Keep<DataQuests>("quests");
  DataRewardsCounter* const rewardsCounter = Keep<DataRewardsCounter>("rewardsCounter");
  DataTops* const tops = Keep<DataTops>("tops");
  DataEffectsCrowd* const effects = Keep<DataEffectsCrowd>("effects");
};

class ReferencesContainerCrowd : public ReferencesContainerBase {};

}  // namespace Qavo::Crowd

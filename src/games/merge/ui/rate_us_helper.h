#pragma once

#include "games/merge/data/pacing.h"
#include "ui/windows/window_rate_us.h"

namespace Qavo::Merge {

// Asks for a rating only of a player who has come some way.
struct RateUsHelperMergeGames : RateUsHelperBase {
  void Init(IPayer* payer) override {
    const ReferenceSettingsUnitLevel* pace = ReferenceSettingsLevelHelper::CurrentSettings();
    if (pace && pace->maxUnitLevel > 4) RateUsHelperBase::Init(payer);
  }
};

}  // namespace Qavo::Merge

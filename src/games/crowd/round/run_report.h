#pragma once

#include "core/references/top.h"
#include "games/crowd/data/reference_reward_stats.h"

namespace Qavo::Crowd {

// How a crowd's round went. It outlives the crowd, which is gone by the time its rewards are taken.
struct RunReport {
  // Gives the gold and the experience, once each.
  void Pay(IPayer* payer) const;
  // Adds the round to the player's counters and tells analytics.
  void Final(IPayer* payer, bool timeout) const;

  int count = 1;
  int position = -1;  // from 1; -1 for a crowd that was never ranked
  bool bigStart = false;
  Shared<const Stats> stats;
  Shared<ReferenceRewardStats> reward;
  Handle<ReferenceRewardPlace> rewardPlace;
};

}  // namespace Qavo::Crowd

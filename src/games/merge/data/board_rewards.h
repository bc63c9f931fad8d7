/*
 * Two rewards in the form of prices: paying one gives the payer more room on the board or the
 * track, and returning it takes that room away again. Each sets its own resourceType and names
 * itself through PriceType.
 */
#pragma once

#include "core/references/price.h"

namespace Qavo::Merge {

// More cells on the board.
class ReferenceRewardSlot : public ReferencePrice {
 public:
  ReferenceRewardSlot() { resourceType = ReferenceType::Slots; }

  std::string PriceType() const override { return "reward.slot"; }
  void Do(IPayer* payer, const PayCallback& callback = {}, int64_t count = 1) override;
  void Return(IPayer* payer) override;
};

// More places on the track.
class ReferenceRewardSpawn : public ReferencePrice {
 public:
  ReferenceRewardSpawn() { resourceType = ReferenceType::Spawns; }

  std::string PriceType() const override { return "reward.spawn"; }
  void Do(IPayer* payer, const PayCallback& callback = {}, int64_t count = 1) override;
  void Return(IPayer* payer) override;
};

}  // namespace Qavo::Merge

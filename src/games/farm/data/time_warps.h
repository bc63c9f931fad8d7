#pragma once

#include "core/data/data_offers.h"

namespace Qavo::Farm {

// Pays into the slots rather than the purse: the player still has to collect it.
class DataTimeWarpFarm : public DataTimeWarp {
 public:
  bool Reward(const IPrice* price, IPayer* payer, int64_t times) override;
};

class DataTimeWarpsFarm : public DataCollectionOf<DataTimeWarpFarm, ReferenceType::TimeWarps> {};

}  // namespace Qavo::Farm

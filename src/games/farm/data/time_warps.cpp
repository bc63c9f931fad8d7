/*
 * Credits the planted slots with the warp's seconds of income, then counts the use and marks it
 * unsaved.
 */
#include "games/farm/data/time_warps.h"

#include "games/farm/data/player.h"
#include "games/farm/data/slots.h"

namespace Qavo::Farm {

bool DataTimeWarpFarm::Reward(const IPrice*, IPayer*, int64_t) {
  Player::Slots()->TimeWarpIncome(static_cast<double>(Reference()->reward->seconds));
  count = SaturatedSum(count, 1);
  MarkUnsaved();
  return true;
}

}  // namespace Qavo::Farm

/*
 * Turns two kinds of reward into changes of the payer's board: Do adds the amount and Return takes
 * it back. Both go through Change, which gets the counter as a member pointer and does nothing
 * without a payer or a board.
 */
#include "games/merge/data/board_rewards.h"

#include "core/data/payer.h"
#include "core/formats/number_format.h"
#include "games/merge/data/data_slots.h"

namespace Qavo::Merge {
namespace {

void Change(IPayer* payer, void (DataSlots::*increment)(int64_t), double delta) {
  auto* board = payer ? payer->GetDatas<DataSlots>(ReferenceType::Slots) : nullptr;
  // Only the whole part counts, so 2.7 adds 2.
  if (board) (board->*increment)(TruncateToLong(delta));
}

}  // namespace

void ReferenceRewardSlot::Do(IPayer* payer, const PayCallback&, int64_t) {
  Change(payer, &DataSlots::IncrementSlots, GetAmount(payer));
}

void ReferenceRewardSlot::Return(IPayer* payer) {
  Change(payer, &DataSlots::IncrementSlots, -GetAmount(payer));
}

void ReferenceRewardSpawn::Do(IPayer* payer, const PayCallback&, int64_t) {
  Change(payer, &DataSlots::IncrementSpawns, GetAmount(payer));
}

void ReferenceRewardSpawn::Return(IPayer* payer) {
  Log::Error("{} Return!", id);
  Change(payer, &DataSlots::IncrementSpawns, -GetAmount(payer));
}

}  // namespace Qavo::Merge

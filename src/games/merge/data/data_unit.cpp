/*
 * Counts the units of one level, reckons what they earn, and buys or spends them through the
 * board's cells. A record stores only the numbers bought and made; how many stand on the board is
 * counted from the cells at each call. Rates are the design value times the bonus factor, so they
 * follow the bonuses in force. Buy goes from the price to the cell and then to the counter.
 */
#include "games/merge/data/data_unit.h"

#include "core/data/bonus_summary.h"
#include "core/data/data_values.h"
#include "core/helpers/current_time.h"
#include "core/references/lookup.h"
#include "engine/content/fields.h"
#include "games/merge/data/data_slots.h"
#include "games/merge/data/ids.h"

namespace Qavo::Merge {

int64_t DataUnit::Amount() const {
  const DataSlots* board = Board();
  return board ? std::ranges::count(board->Records(), referenceId, &DataSlot::unitId) : 0;
}

DataUnit* DataUnit::NextUnit() const {
  DataUnit* next = UnitRecordOfLevel(Level() + 1);
  if (!next) Log::Warning("Next level not found: {}: {}", id, Level() + 1);
  return next;
}

void DataUnit::IncrementOwnNumber(bool merged) {
  ownNumber = SaturatedSum(ownNumber, 1);
  Send();
  if (merged) OnMerge();
}

void DataUnit::IncrementBuyNumber() {
  buyNumber = SaturatedSum(buyNumber, 1);
  Send();
}

double DataUnit::CurrentEarning() const {
  return Reference()->settings->Get(SettingName::Earning)->current * BonusFactor(SettingName::Earning);
}

float DataUnit::CurrentSpeed() const {
  return Reference()->settings->Get(SettingName::Speed)->current * BonusFactor(SettingName::Speed);
}

double DataUnit::GetEarning(double lastEarnedTS) const {
  // At 5 gold a second and a bonus factor of 2, a stamp 10 seconds old gives 100.
  return CurrentEarning() * std::max(CurrentTime() - lastEarnedTS, 0.0);
}

// Moving the stamp forward is left to the caller; a second call with the same stamp pays the same
// seconds again.
double DataUnit::Earning(double lastEarnedTS) {
  const double earned = GetEarning(lastEarnedTS);
  if (auto* gold = GetData<DataResource>(ReferenceType::Resources, kGold)) gold->Increment(earned);
  return earned;
}

bool DataUnit::Buy(IPayer* payer, DataSlot& slot, bool fastBuy) {
  if (!Reference()->GetPrice(payer)->Pay(payer)) return false;
  slot.SetUnit(referenceId, fastBuy ? UnitAction::BoughtFast : UnitAction::Bought);
  // Raised only after payment, because PriceDependenceValue hands out this count: the first
  // purchase is paid while it is still 0.
  IncrementBuyNumber();
  return true;
}

bool DataUnit::LevelUp(IPayer* payer, DataSlot& slot, bool ads) {
  const ReferenceUnit* unit = Reference();
  const ReferenceUnit* better = unit->LevelUpUnit();
  // At the end of the chain this answers false before any payment is tried.
  if (!better || !(ads ? unit->priceLevelUpAds->Pay(payer) : unit->priceLevelUpInGems->Pay(payer)))
    return false;
  slot.SetUnit(better->id, UnitAction::Bought);
  return true;
}

bool DataUnit::CheckPay(const IPrice* price, IPayer* payer, int64_t count) const {
  return price->GetAmount(payer, count) <= AmountValue();
}

bool DataUnit::Pay(const IPrice* price, IPayer* payer, int64_t) {
  const double left = AmountValue() - std::max(price->GetAmount(payer), 0.0);
  SetAmountValue(std::floor(left));
  return left >= 0;
}

void DataUnit::SetAmountValue(double amount) {
  for (DataSlot* slot : Board() ? Board()->Records() : std::vector<DataSlot*>()) {
    // The count is taken afresh at each cell, so changes stop at the target: with 3 units and an
    // amount of 1, the first two cells are cleared and the third stays. A cell just cleared is not
    // refilled, as one more unit would pass the amount.
    if (slot->unitId == referenceId && AmountValue() > amount) slot->Clear();
    if (slot->IsFree() && AmountValue() + 1 <= amount) slot->SetUnit(referenceId, UnitAction::BoughtFast);
  }
}

void DataUnit::Describe(Fields<DataUnit>& fields) {
  fields.Optional("buyNumber", &DataUnit::buyNumber).Optional("ownNumber", &DataUnit::ownNumber);
}

void DataUnits::Add(Shared<Data> data) {
  // Connected before the move below, which leaves `data` empty.
  if (auto* unit = dynamic_cast<DataUnit*>(data.get())) unit->OnMerge.Add(this, [this] { OnMerge(); });
  DataCollection::Add(std::move(data));
}

DataUnit* UnitRecordOfLevel(int64_t level) {
  const ReferenceUnit* unit = UnitOfLevel(level);
  return unit ? dynamic_cast<DataUnit*>(unit->Data()) : nullptr;
}

float BonusFactor(SettingName setting) {
  auto* summaries = Instance<ISummaryInfo>();
  const DataBonusSummary* summary = summaries ? summaries->GetSummary(setting) : nullptr;
  return summary ? summary->Bonus() : 1;
}

}  // namespace Qavo::Merge

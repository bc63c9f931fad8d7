/*
 * Holds the records of the board: the unit in each cell, its state and the time from which its
 * earnings count. SetUnit and SetState end in Send, so that the views follow. DataSlots adds and
 * removes cells, limits the Busy ones to spawns and gathers offline gold until it is claimed. Init
 * completes and limits what Extract has read, so it has to run after it.
 */
#include "games/merge/data/data_slots.h"

#include <limits>

#include "core/files/extract.h"

#include "core/data/data_values.h"
#include "core/helpers/current_time.h"
#include "core/references/dictionary_form.h"
#include "core/references/lookup.h"
#include "engine/content/fields.h"
#include "games/merge/data/ids.h"

namespace Qavo::Merge {
namespace {

constexpr std::string_view kUsualSlot = "slots.usual";
constexpr size_t kFirstSlots = 4;
constexpr int64_t kFirstSpawns = 2;

}  // namespace

void ReferenceSlots::Describe(Fields<ReferenceSlots>& fields) {
  fields.Base<ReferenceCollectionOf>()
      .Optional("maxSlots", &ReferenceSlots::maxSlots)
      .Optional("maxSpawns", &ReferenceSlots::maxSpawns)
      .Required("offLineEarningAdsPrice", &ReferenceSlots::offLineEarningAdsPrice)
      .Required("offLineEarningGemsPrice", &ReferenceSlots::offLineEarningGemsPrice);
}

void ReferenceSlots::Derive() {
  ReferenceCollectionOf::Derive();
  DerivePrice(offLineEarningAdsPrice, "slots.offLineEarningAdsPrice", "offline");
  DerivePrice(offLineEarningGemsPrice, "slots.offLineEarningGemsPrice", "offline");
}

DataUnit* DataSlot::DataUnit() const {
  auto* unit = IsFree() ? nullptr : GetData<Merge::DataUnit>(ReferenceType::Units, unitId);
  // A unit without a reference counts as none, which lets callers use Reference() unchecked.
  return unit && unit->Reference() ? unit : nullptr;
}

void DataSlot::SetUnit(std::string newUnitId, UnitAction action) {
  using enum UnitAction;
  unitId = std::move(newUnitId);
  // A move brings no new unit and a removal leaves none, so neither is counted.
  if (auto* unit = DataUnit(); unit && action != Moved && action != Removed) {
    unit->IncrementOwnNumber(action == Merged);
  }
  const bool boxed = !IsFree() && (action == Bought || action == Generated || action == GeneratedGold);
  if (boxed) {
    boxType = action == Bought      ? UnitBoxType::Shop
              : action == Generated ? UnitBoxType::Usual
                                    : UnitBoxType::Gold;
  }
  // Bought and generated units start as closed boxes, a merged or moved one is Normal at once, and
  // an empty cell is Hidden.
  state = IsFree() || boxed ? UnitState::Hidden : UnitState::Normal;
  Send();
}

void DataSlot::SetState(UnitState newState) {
  state = newState;
  // Earnings start when the unit becomes Busy, not at an older stamp.
  if (state == UnitState::Busy) SaveEarningTS();
  Send();
}

// The stamp is saved with the gold that it stands for, or the next start would pay that time again.
void DataSlot::SaveEarningTS() {
  lastEarnedTS = CurrentTime();
  MarkUnsaved();
}

double DataSlot::Earning() {
  auto* unit = DataUnit();
  // A stamp of 0 means that none was set, and earns nothing. The stamp then moves to now in either
  // case, so no time is counted twice.
  const double earned = unit && lastEarnedTS != 0 ? unit->Earning(lastEarnedTS) : 0;
  SaveEarningTS();
  return earned;
}

double DataSlot::GetFullEarning() {
  const auto* unit = DataUnit();
  const double earned = unit && lastEarnedTS != 0 ? unit->GetEarning(lastEarnedTS) : 0;
  SaveEarningTS();
  Send();
  return earned * BonusFactor(SettingName::OfflineEarning);
}

void DataSlot::Describe(Fields<DataSlot>& fields) {
  fields.Optional("unitId", &DataSlot::unitId)
      .Optional("state", &DataSlot::state)
      .Optional("lastEarnedTS", &DataSlot::lastEarnedTS);
}

void DataSlot::Deserealize(const Json& dictionary) {
  FieldForm::Deserealize(dictionary);
  // An unknown state in a save becomes a closed box, which the player can open.
  if (IsFree() || (state != UnitState::Normal && state != UnitState::Busy)) state = UnitState::Hidden;
}

DataSlot* DataSlots::GetFree() const {
  const auto slots = Records();
  const auto found = std::ranges::find_if(slots, &DataSlot::IsFree);
  return found == slots.end() ? nullptr : *found;
}

int64_t DataSlots::BusyCount() const {
  return std::ranges::count_if(
      Records(), [](const DataSlot* slot) { return slot->state == UnitState::Busy && slot->DataUnit(); });
}

double DataSlots::Income(bool onlyBusy) const {
  double sum = 0;
  for (const DataSlot* slot : Records()) {
    const DataUnit* unit = slot->DataUnit();
    // Without onlyBusy, units in closed boxes count too.
    if (unit && (!onlyBusy || slot->state == UnitState::Busy))
      sum += unit->CurrentEarning() * unit->CurrentSpeed();
  }
  return sum;
}

void DataSlots::IncrementSlots(int64_t delta) {
  while (delta > 0 && Reference() && std::ssize(Items()) < Reference()->maxSlots && Add(kUsualSlot)) --delta;
  // Shrinking takes cells from the end, along with the units in them. Growth stops at maxSlots:
  // with 11 cells of 12, a delta of 3 adds one.
  for (; delta < 0 && !Items().empty(); ++delta) Remove(Items().back().get());
  Send();
}

void DataSlots::IncrementSpawns(int64_t delta) {
  if (Reference()) spawns = std::min(SaturatedSum(spawns, delta), Reference()->maxSpawns);
  // Fewer places may leave too many Busy units, which have to go back now.
  CheckSlots();
  Send();
}

void DataSlots::CheckSlots() {
  int64_t busy = 0;
  for (DataSlot* slot : Records()) {
    // The first cells keep their places: with 2 spawns and the cells 0, 3 and 5 Busy, cell 5
    // becomes Normal.
    if (slot->state == UnitState::Busy && ++busy > spawns) slot->SetState(UnitState::Normal);
  }
}

double DataSlots::GetOfflineEarningValue() {
  for (DataSlot* slot : Records()) {
    // Adds to what is still unclaimed. A repeated call does not count the same time again, as
    // GetFullEarning has moved the stamp.
    if (slot->state == UnitState::Busy) offlineEarned += slot->GetFullEarning();
  }
  Send();
  return offlineEarned;
}

bool DataSlots::GetOfflineEarning(IPayer* payer, OfflineEarningGettingType gettingType) {
  // The price for ads keeps this as a callback, so it holds the board by a Handle and checks it
  // before use.
  const auto take = [board = Handle(this), gettingType](bool paid) {
    // The number of the enum value is itself the factor for the gold.
    if (board && paid) board->OfflineEarning(static_cast<double>(gettingType));
    return paid;
  };
  switch (gettingType) {
    case OfflineEarningGettingType::Usual: return take(true);
    case OfflineEarningGettingType::Ads: return Reference()->offLineEarningAdsPrice->Pay(payer, take);
    case OfflineEarningGettingType::Gems: return take(Reference()->offLineEarningGemsPrice->Pay(payer));
  }
  return false;
}

void DataSlots::OfflineEarning(double koeff) {
  auto* gold = GetData<DataResource>(ReferenceType::Resources, kGold);
  if (offlineEarned == 0 || !gold) return;
  // The sum is emptied before the gold is added, so a claim made in response to that finds nothing
  // left.
  gold->Increment(std::exchange(offlineEarned, 0) * koeff);
  Send();
}

void DataSlots::Extract(const Json& saved) {
  DataCollection::Extract(saved);
  if (!saved.IsObject()) return;
  // Qualified because the member of the same name hides the free function.
  spawns = Qavo::Extract<int64_t>(saved, "spawns");
  offlineEarned = ExtractWithin<double>(saved, "offlineEarned", 0, std::numeric_limits<double>::max());
}

void DataSlots::Init() {
  DataCollection::Init();
  // Tops up a new or short save to 4 cells; a longer one keeps its own.
  for (size_t count = Items().size(); count < kFirstSlots; ++count) Add(kUsualSlot);
  // A missing or negative count becomes 2, and maxSpawns still has the last word.
  if (spawns <= 0) spawns = kFirstSpawns;
  if (Reference()) spawns = std::min(spawns, Reference()->maxSpawns);
  CheckSlots();
}

Json DataSlots::Serialize() const {
  Json saved = DataCollection::Serialize();
  saved.Set("spawns", spawns);
  saved.Set("offlineEarned", offlineEarned);
  return saved;
}

DataSlots* Board() { return GetDatas<DataSlots>(ReferenceType::Slots); }

}  // namespace Qavo::Merge

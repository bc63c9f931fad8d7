/*
 * Totals the planted beds' earnings, hands warps, doubling and multipliers out to them, and keeps
 * two values of its own in the save: the idle sum and the experience counter. Init subscribes the
 * garden to the Hub, whose messages drive the rest: a collection rolls for experience and a new
 * season clears the beds. The idle sum grows in GetIdleIncome and leaves through PayIdleIncome.
 */
#include "games/farm/data/slots.h"

#include "core/data/data_values.h"
#include "core/files/extract.h"
#include "core/formats/number_format.h"
#include "core/helpers/random_helpers.h"
#include "games/farm/data/player.h"
#include "ui/hub.h"

namespace Qavo::Farm {

DataSlotFarm* DataSlotsFarm::OfGroup(int group) const { return Get(Format("slot.{0}", group)); }

std::vector<DataSlotFarm*> DataSlotsFarm::Filled() const {
  std::vector<DataSlotFarm*> slots = Records();
  std::erase_if(slots, [](const DataSlotFarm* slot) { return !slot->IsFilled(); });
  return slots;
}

double DataSlotsFarm::EarningPerSecond() const {
  double sum = 0;
  for (const DataSlotFarm* slot : Filled()) sum += slot->IncomePerSecond();
  return sum;
}

void DataSlotsFarm::TimeWarpIncome(double seconds) {
  // IncomePerSecond is 0 for a slot that is not automated, so a warp gives it nothing. At 5 a
  // second, 60 seconds add 300.
  for (DataSlotFarm* slot : Filled()) slot->AddAdditionalProfit(slot->IncomePerSecond() * seconds);
}

void DataSlotsFarm::DailyDoubleIncome() {
  for (DataSlotFarm* slot : Filled()) slot->AddAdditionalProfit(-1);
}

void DataSlotsFarm::MultiplyCurrentIncomeTemporarily(double coeff) {
  for (DataSlotFarm* slot : Filled()) slot->MultiplyCurrentIncomeTemporarily(coeff);
}

void DataSlotsFarm::Clear() {
  for (DataSlotFarm* slot : Records()) slot->Clear();
}

double DataSlotsFarm::GetIdleIncome() {
  for (const DataSlotFarm* slot : Records()) incomeIdle += slot->GetReadyIncome();
  Send();
  return incomeIdle;
}

bool DataSlotsFarm::CollectIdleIncome(IPayer* payer, IdleIncomeCollectType collectType) {
  if (collectType == IdleIncomeCollectType::Normal) {
    PayIdleIncome(1);
    return true;
  }
  return collectType == IdleIncomeCollectType::Ads &&
         Reference()->offLineEarningAdsPrice->Pay(payer, [self = Handle(this)](bool watched) {
           // The handle is tested because the collection may be gone when the ad ends.
           if (self && watched) self->PayIdleIncome(2);
         });
}

void DataSlotsFarm::PayIdleIncome(double factor) {
  if (incomeIdle == 0) return;
  // The exchange zeroes the sum as it is read, so a second call pays nothing: 500 with factor 2
  // pays 1000 once.
  Player::Gold()->Increment(std::exchange(incomeIdle, 0) * factor);
  Send();
}

void DataSlotsFarm::Extract(const Json& saved) {
  DataCollection::Extract(saved);
  for (const DataSlotFarm* slot : Records()) {
    if (!slot->Reference()) Remove(slot);
  }
  if (!saved.IsObject()) return;
  incomeIdle = Qavo::Extract<double>(saved, "idleIncome");
  incomeCollectedTimes = Qavo::Extract<double>(saved, "incomeCollectedTimes");
}

void DataSlotsFarm::Init() {
  DataCollection::Init();
  Hub::Subscribe(this);
}

Json DataSlotsFarm::Serialize() const {
  Json saved = DataCollection::Serialize();
  saved.Set("idleIncome", incomeIdle);
  saved.Set("incomeCollectedTimes", incomeCollectedTimes);
  return saved;
}

void DataSlotsFarm::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::IncomeCollected) RollExperience(parameters.Get<IExperienceSource>());
  if (message == Message::NextSeason) Clear();
}

void DataSlotsFarm::RollExperience(IExperienceSource* source) {
  // The second collection rolls against 1 and the twentieth against 10. A win resets the count
  // even when there is no source to spawn from.
  incomeCollectedTimes += 0.5;
  if (GetRnd(100) >= TruncateToInt(incomeCollectedTimes) % 100) return;
  incomeCollectedTimes = 0;
  if (source) source->SpawnExp();
}

}  // namespace Qavo::Farm

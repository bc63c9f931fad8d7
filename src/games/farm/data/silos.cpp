/*
 * Pays for time away by comparing the clock with a stamp that is renewed while the game runs.
 * Extract restores the levels and starts the ticking, and a long enough gap becomes waiting profit
 * at the slots' present rate, capped by the current level's period. While profit waits the stamp
 * is left alone; Collect pays the profit out and renews it.
 */
#include "games/farm/data/silos.h"

#include "core/helpers/current_time.h"
#include "core/references/dictionary_form.h"
#include "core/registry/coroutines.h"
#include "engine/content/fields.h"
#include "games/farm/data/farm.h"
#include "games/farm/data/player.h"
#include "games/farm/data/slots.h"

namespace Qavo::Farm {
namespace {

constexpr double kShortestAbsence = 60;  // seconds

}  // namespace

void ReferenceSilo::Describe(Fields<ReferenceSilo>& fields) {
  fields.Base<Reference>()
      .Optional("delta", &ReferenceSilo::delta)
      .Required("period", &ReferenceSilo::period)
      .Optional("levelUp", &ReferenceSilo::levelUp)
      .Required("price", &ReferenceSilo::price);
}

void ReferenceSilos::Describe(Fields<ReferenceSilos>& fields) {
  fields.Base<ReferenceCollectionOf>().Required("siloIconsPath", &ReferenceSilos::siloIconsPath);
}

ReferenceSilo* DataSilos::Level(int64_t index) const {
  const auto& levels = Reference()->items;
  // Null past the end is what makes NextSilo empty on the last level, and so MaxLevel true.
  return index >= 0 && index < std::ssize(levels) ? levels[index].get() : nullptr;
}

void DataSilos::Receive() {
  // Until this is set, ticks just move the stamp on, so time away before the gift is opened earns
  // nothing.
  siloReceived = true;
  Send();
}

void DataSilos::Collect(double multiply) {
  Player::Farm()->AddGold(std::exchange(idleProfit, 0) * multiply);
  // The stamp has to be renewed once the profit is emptied, or the next tick would find the same
  // absence and pay for it again.
  SaveTS();
  OnCollected();
}

void DataSilos::Buy(IPayer* payer) {
  // Payment is tried only if there is a next level, and the counters rise only after it succeeds.
  if (const ReferenceSilo* next = NextSilo(); next && next->price->Pay(payer)) {
    if (next->levelUp) ++currentGrade;
    ++currentLevel;
    OnLevelBought();
  }
  Send();
}

void DataSilos::SaveTS() {
  lastActiveTS = CurrentTime();
  Send();
}

Routine DataSilos::Ticking() {
  for (;;) {
    co_await Seconds(1);
    Tick();
  }
}

void DataSilos::Tick() {
  if (!siloReceived) return SaveTS();
  // With a period of 10 minutes, an hour away counts as 600 seconds. A clock that was set back
  // gives a negative value, which the next line answers by renewing the stamp.
  const double away = std::min(CurrentTime() - lastActiveTS, static_cast<double>(CurrentSilo()->period) * 60);
  if (away < kShortestAbsence) return SaveTS();
  if (idleProfit != 0) return;
  idleProfit = away * Player::Slots()->EarningPerSecond();
  if (idleProfit != 0) OnIdle();
}

void DataSilos::Describe(Fields<DataSilos>& fields) {
  fields.Optional("currentLevel", &DataSilos::currentLevel)
      .Optional("lastActiveTS", &DataSilos::lastActiveTS)
      .Optional("currentGrade", &DataSilos::currentGrade)
      .Optional("siloReceived", &DataSilos::siloReceived);
}

void DataSilos::Extract(const Json& saved) {
  DataCollection::Extract(saved);
  if (saved.IsObject()) {
    ReadFields(*this, saved);
    // Four levels allow indices up to 3. An empty list gives 0 here, not -1, which keeps the range
    // valid.
    const int64_t last = std::max<int64_t>(std::ssize(Reference()->items) - 1, 0);
    currentLevel = BringWithin<int64_t>(currentLevel, "currentLevel", 0, last);
    currentGrade = BringWithin<int64_t>(currentGrade, "currentGrade", 0, last);
  }
  // A new silo has a stamp of 0, and counting from there would make an absence of decades.
  if (lastActiveTS < 1) SaveTS();
  StartStaticCoroutine(this, Ticking());
}

Json DataSilos::Serialize() const {
  Json saved = DataCollection::Serialize();
  WriteFields(*this, saved);
  return saved;
}

}  // namespace Qavo::Farm

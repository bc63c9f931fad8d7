/*
 * Runs one garden slot: planting, paying for seeds, earning in steps and saving. The seed count
 * drives two factors, one halving the interval and one doubling the profit at set thresholds, and
 * these combine with the plant's, the bonuses' and the global factors in IncomeValue and
 * IncomeInterval. While the game runs, UpdateInterval adds income step by step; after a load,
 * UpdateIncomeAfterIdling works it out from the saved time stamp, because incomeReady itself is
 * not saved. That second path needs the bonus factor first, so it waits for ProfileLoaded.
 */
#include "games/farm/data/slot.h"

#include <limits>

#include "core/data/data_values.h"
#include "core/files/extract.h"
#include "core/formats/number_format.h"
#include "core/helpers/current_time.h"
#include "core/references/lookup.h"
#include "core/registry/registry.h"
#include "games/farm/data/bonuses.h"
#include "games/farm/data/farm.h"
#include "games/farm/data/plants.h"
#include "games/farm/data/player.h"

namespace Qavo::Farm {
namespace {

// Leaves room to sum years of steps without reaching infinity.
constexpr double kLargestStep = 1e290;
// 1 shifted by 62 is the largest power of two that int64_t holds; one more would reach the sign
// bit.
constexpr int kMostDoublings = 62;

// Counts the thresholds that are at or below the seed count, which works only if they ascend. For
// {25, 50, 100} and 50 seeds the first greater entry is 100, so the result is 2.
int ThresholdsReached(const std::vector<int>& thresholds, int64_t seeds) {
  return static_cast<int>(std::ranges::find_if(thresholds, [seeds](int at) { return at > seeds; }) -
                          thresholds.begin());
}

// Whether `reached` goes beyond the last announced index, which then follows it.
bool IsNews(int reached, int& lastAnnounced) {
  // The index is one less than the count, so -1 stands for nothing announced. With 3 reached and 0
  // announced the index becomes 2 and the answer is true once, however many thresholds were passed
  // together.
  if (reached - 1 <= lastAnnounced) return false;
  lastAnnounced = reached - 1;
  return true;
}

}  // namespace

DataPlant* DataSlotFarm::Plant() const {
  // The cached record belongs to the former plant once plantId has changed, so it is dropped
  // before the lookup.
  if (dataPlant && dataPlant->referenceId != plantId) dataPlant = nullptr;
  return IsFilled() ? CachedData(dataPlant, ReferenceType::Plants, plantId) : nullptr;
}

double DataSlotFarm::IncomeInterval() const {
  return Reference()->incomeInterval * incomeIntervalMod * Player::Plants()->incomeIntervalGlobalMod;
}

double DataSlotFarm::IncomeValue() const {
  const DataPlant* plant = Plant();
  if (!plant) return 0;
  const double base = Reference()->incomeValue, global = Player::Plants()->incomeProfitGlobalMod;
  // Limits the log to one entry in many calls: at a modifier of 1 the 11th call writes it, at 0.5
  // the 21st. The counter then starts again.
  if (10 / incomeIntervalMod < ++incomeValueRequest) {
    incomeValueRequest = 0;
    ColoredDebug::Log(Format("base {0} - plantLevelMod {1} - seedsCountMod {2} - shopBonusesMod {3} - "
                             "seedsCount {4} - global {5}",
                             base, plant->profitsLevelBonus, profitsModSeedsCount, profitsModBonuses,
                             seedsCount, ToFormatNumberFarm(global, 3)),
                      RichColor::Magenta);
  }
  // The integer factors are converted so that the product is formed in floating point and cannot
  // overflow int64_t. A base of 2, a level factor of 1.5, a seed factor of 4, a bonus factor of 1
  // and 50 seeds give 600.
  const double local = base * plant->profitsLevelBonus * static_cast<double>(profitsModSeedsCount) *
                       profitsModBonuses * static_cast<double>(seedsCount);
  // The limit also replaces an infinite product with a finite number.
  return std::min(global * local, kLargestStep);
}

// A slot without automation stops after one step until it is collected, so it has no steady rate
// and counts as 0. With automation, 600 every 2 seconds gives 300.
double DataSlotFarm::IncomePerSecond() const { return automation ? IncomeValue() / IncomeInterval() : 0; }

double DataSlotFarm::GetIncomeSince(double sinceTimeStamp) const {
  return IncomePerSecond() * std::max(CurrentTime() - sinceTimeStamp, 0.0);
}

IPrice* DataSlotFarm::CurrentPrice() const {
  // The first seed has a price of its own, so the choice depends on seedsCount before the purchase
  // is added.
  return seedsCount == 0 ? Reference()->startPrice.get() : Reference()->price.get();
}

// Gives the thresholds on either side of the seed count, with both kinds taken together. For 25,
// 50 and 100, a count of 60 gives {50, 100} and a count of 10 gives {0, 25}; {0, 0} means that
// none is left to reach.
std::pair<int, int> DataSlotFarm::GetClosestModCount() const {
  std::vector<int> thresholds = Player::Plants()->Reference()->Thresholds();
  std::ranges::sort(thresholds);
  const int reached = ThresholdsReached(thresholds, seedsCount);
  if (reached == std::ssize(thresholds)) return {0, 0};
  return {reached > 0 ? thresholds[reached - 1] : 0, thresholds[reached]};
}

void DataSlotFarm::SetPlant(std::string id, IPayer* payer) {
  plantId = std::move(id);
  AddSeeds(1, payer);
  SetState(SlotState::Normal);
  // After Clear the interval start is 0, so this call sets it to the present even without
  // `update`.
  SaveCollectedTS(false);
  OnPlantAdded();
}

void DataSlotFarm::AddSeeds(int64_t count, IPayer* payer) {
  // A failed payment leaves the slot as it was and sends no signal.
  if (!CurrentPrice()->Pay(payer, {}, count)) return;
  seedsCount += count;
  // Both factors are brought up to date before Send and OnSeedsAdded, so that listeners read
  // income that matches the new count.
  UpdateIncomeIntervalMod(false);
  UpdateProfitsModSeedsCount(false);
  Send();
  OnSeedsAdded();
}

void DataSlotFarm::SetAutomation(bool on) {
  automation = on;
  SaveCollectedTS(true);
}

void DataSlotFarm::Clear() {
  plantId.clear();
  automation = false;
  seedsCount = 0;
  incomeReady = additionalProfits = 0;
  currentIntervalStart = lastCollectedTS = 0;
  incomeIntervalMod = profitsModBonuses = 1;
  profitsModSeedsCount = 1;
  SetState(SlotState::Disabled);
  // With -1 the thresholds are news again for the next plant.
  plantCountLastIntervalModConsidered = plantCountLastProfitModConsidered = -1;
  // The discount is stored on the price in the design data, not in the slot, so it has to be wiped
  // separately.
  Reference()->price->discountId.clear();
  OnClear();
  Send();
}

void DataSlotFarm::UpdateInterval(double delta) {
  // Without automation one finished step blocks the next until the income has been collected.
  if (incomeReady != 0 && !automation) return;
  const double interval = IncomeInterval();
  incomeProgressTime += delta;
  incomeProgressPercent = incomeProgressTime / interval;
  if (incomeProgressTime < interval) return;
  // Progress restarts from zero, so a call adds one step at most, however large `delta` is.
  incomeProgressTime = incomeProgressPercent = 0;
  currentIntervalStart = CurrentTime();
  incomeReady += IncomeValue();
  if (!automation) notAutomatedIntervalCompleted = true;
  OnIncomeIncreased();
}

void DataSlotFarm::UpdateIncomeAfterIdling() {
  const double before = incomeReady, interval = IncomeInterval();
  const double elapsed = std::max(CurrentTime() - lastCollectedTS, 0.0);  // the clock may have been set back
  // With an interval of 10, 25 seconds away make 2 whole steps and leave 5 seconds of progress.
  const double steps = std::trunc(elapsed / interval);
  if (automation || steps == 0) {
    incomeProgressTime = elapsed - interval * steps;
    // Income is replaced, not added to. The flag counts as one more step: it was finished by hand,
    // before automation took over, and had not been collected.
    incomeReady = GetIncomeForCustomIntervalsNumber(steps + (automation && notAutomatedIntervalCompleted));
  } else {
    incomeProgressTime = 0;
    // However many steps have passed, a slot without automation has just one of them ready.
    incomeReady = IncomeValue();
  }
  incomeProgressPercent = incomeProgressTime / interval;
  if (incomeReady > before) OnIncomeIncreased();
}

double DataSlotFarm::CollectReadyIncome() {
  // The amount has to be read before the fields it comes from are zeroed.
  const double amount = IncomeReady();
  incomeReady = additionalProfits = 0;
  notAutomatedIntervalCompleted = false;
  Player::Farm()->AddGold(amount);
  SaveCollectedTS(true);
  return amount;
}

void DataSlotFarm::AddAdditionalProfit(double value) {
  // A value of -1 is a marker, not an amount: it adds as much again as is ready now.
  additionalProfits += value == -1 ? IncomeReady() : value;
  OnIncomeIncreased();
  Send();
}

void DataSlotFarm::MultiplyCurrentIncomeTemporarily(double coeff) {
  // additionalProfits stays as it is, so its share is taken off the multiplied total. If
  // IncomeReady() is 130, additionalProfits 30 and the coefficient 2, incomeReady becomes 230 and
  // the two add up to 260. As incomeReady is not saved, the increase does not outlast a restart.
  incomeReady = IncomeReady() * coeff - additionalProfits;
  OnIncomeIncreased();
}

void DataSlotFarm::SetState(SlotState newState) {
  state = newState;
  OnStateChange();
}

void DataSlotFarm::ChangeMode(GardenMode mode) {
  if (!IsFilled() || mode == GardenMode::None) return;
  // A planted slot enters the mode as PlantOff; ToggleProperState can then switch it to PlantOn,
  // which it does not do from Normal.
  SetState(mode == GardenMode::AddPlants ? SlotState::PlantOff : SlotState::Normal);
}

void DataSlotFarm::ToggleProperState(IPayer* payer, int64_t pcmValue) {
  // An empty slot is tested for the price of one seed, a planted one for the price of `pcmValue`
  // seeds.
  const auto affords = [&](int64_t count) { return Player::Gold()->value >= AddSeedsPrice(payer, count); };
  if (!IsFilled()) return SetState(affords(1) ? SlotState::Enabled : SlotState::Disabled);
  // The state stays the same, but SetState still sends OnStateChange.
  if (state == SlotState::Normal) return SetState(state);
  SetState(affords(pcmValue) ? SlotState::PlantOn : SlotState::PlantOff);
}

void DataSlotFarm::SaveCollectedTS(bool update) {
  // A start below 1 means that none was set yet. Otherwise, without `update`, the running interval
  // keeps its start and that is what gets saved.
  if (update || currentIntervalStart < 1) currentIntervalStart = CurrentTime();
  lastCollectedTS = currentIntervalStart;
  Send();
}

void DataSlotFarm::UpdateIncomeIntervalMod(bool silentMode) {
  const int reached = ThresholdsReached(Player::Plants()->Reference()->plantCountIntervalsMods, seedsCount);
  // Each threshold halves the interval, so 3 reached give 0.125.
  incomeIntervalMod = std::ldexp(1.0, -reached);
  // IsNews has to be evaluated first: in silent mode it still moves the index on, so thresholds
  // passed before a load are not announced at the next seed.
  if (IsNews(reached, plantCountLastIntervalModConsidered) && !silentMode) OnLocalIntervalModChanged();
}

void DataSlotFarm::UpdateProfitsModSeedsCount(bool silentMode) {
  const int reached = ThresholdsReached(Player::Plants()->Reference()->plantCountProfitMods, seedsCount);
  // Each threshold doubles the profit, so 3 reached give 8.
  profitsModSeedsCount = int64_t{1} << std::min(reached, kMostDoublings);
  if (IsNews(reached, plantCountLastProfitModConsidered) && !silentMode) OnLocalProfitsModChanged();
}

void DataSlotFarm::UpdateProfitsModBonuses() {
  const Handle<DataBonusFarm> bonus = Player::Bonuses()->Get(SlotProfitsId(Reference()->group));
  // The fraction is cut off before 1 is added: a bonus of 2.7 gives a factor of 3, and no bonus
  // gives 1.
  const double factor = std::trunc(double{bonus->GetBonus(SettingName::Earning)}) + 1;
  if (std::exchange(profitsModBonuses, factor) != factor) OnLocalBonusesModChanged();
}

void DataSlotFarm::UpdateAutomation() {
  SetAutomation(Player::Bonuses()->Get(Reference()->automationBonusID)->grade == 1);
}

void DataSlotFarm::DiscountBought() {
  Reference()->price->discountId = "pBonus.discount.20";
  Send();
}

// The plants subscribed before any slot did, so the global factors are ready when ProfileLoaded gets here.
void DataSlotFarm::InitNew() { Registry::AddSubscriber(StaticType::ProfileCommon, this); }

void DataSlotFarm::InitSaved(const Json& dictionary) {
  // The saved values are read before subscribing, so that Reaction finds them in place.
  Deserealize(dictionary);
  InitNew();
}

void DataSlotFarm::Reaction(Message message, const Parameters&) {
  const ReferenceSlotFarm* design = message == Message::ProfileLoaded ? Reference() : nullptr;
  if (!design) return;
  const auto follow = [this](const std::string& bonusId, void (DataSlotFarm::*method)()) {
    if (DataBonusFarm* bonus = Player::Bonuses()->Get(bonusId)) bonus->OnChangedItem.AddOnce(this, method);
  };
  follow(Format("pBonus.slot.discount.{0}", design->group), &DataSlotFarm::DiscountBought);
  follow(design->profitsBonusID, &DataSlotFarm::UpdateProfitsModBonuses);
  follow(design->automationBonusID, &DataSlotFarm::UpdateAutomation);
  // The factor has to be set before the idle income is worked out, or the first step of a slot
  // without automation and the time away would be valued without the bonus.
  UpdateProfitsModBonuses();
  if (IsFilled()) UpdateIncomeAfterIdling();
}

Json DataSlotFarm::Serialize() const {
  Json dictionary = Data::Serialize();
  // An empty slot is written as null, not as an empty string.
  dictionary.Set("plantId", IsFilled() ? Json(plantId) : Json());
  dictionary.Set("seedsCount", seedsCount);
  dictionary.Set("lastCollectedTS", lastCollectedTS);
  dictionary.Set("incomeIntervalMod", incomeIntervalMod);
  dictionary.Set("incomeValueMod", profitsModSeedsCount);
  dictionary.Set("automation", automation);
  // The key differs from the field's name, as "incomeValueMod" does above. Deserealize reads
  // additionalProfits back under this same key, so the two must change together.
  dictionary.Set("timeWarp", additionalProfits);
  dictionary.Set("notAutomatedIntervalCompleted", notAutomatedIntervalCompleted);
  dictionary.Set("discount", Reference()->price->discountId);
  return dictionary;
}

// The two stored factors follow from the seed count, so they are worked out again rather than read.
void DataSlotFarm::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  referenceType = ReferenceType::Slots;
  plantId = Extract<std::string>(dictionary, "plantId");
  seedsCount = ExtractWithin<int>(dictionary, "seedsCount", 0, std::numeric_limits<int>::max());
  currentIntervalStart = lastCollectedTS = Extract<double>(dictionary, "lastCollectedTS");
  automation = Extract<bool>(dictionary, "automation");
  additionalProfits = Extract<double>(dictionary, "timeWarp");
  notAutomatedIntervalCompleted = Extract<bool>(dictionary, "notAutomatedIntervalCompleted");
  if (const ReferenceSlotFarm* design = Reference())
    design->price->discountId = Extract<std::string>(dictionary, "discount");
  // A plant that has left the design data frees its slot.
  if (!Plant() || !Plant()->Reference()) plantId.clear();
  // These need the seed count read above, and stay silent so that loading does not announce
  // thresholds reached earlier.
  UpdateIncomeIntervalMod(true);
  UpdateProfitsModSeedsCount(true);
  // The field is set directly, so no OnStateChange goes out during loading.
  if (IsFilled()) state = SlotState::Normal;
}

}  // namespace Qavo::Farm

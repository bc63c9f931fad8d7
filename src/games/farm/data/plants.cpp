/*
 * Tracks which parts of each plant are unlocked, as bits of a mask, and raises the plant's level
 * when the mask is full. The collection keeps two factors for income and interval, recomputed
 * after the profile has loaded and whenever the bonuses or seeds behind them change. Listeners are
 * told only when a factor really differs.
 */
#include "games/farm/data/plants.h"

#include <bit>
#include <limits>

#include "core/data/bonus_summary.h"
#include "core/data/data_values.h"
#include "core/files/extract.h"
#include "core/formats/number_format.h"
#include "core/helpers/random_helpers.h"
#include "core/references/dictionary_form.h"
#include "core/references/lookup.h"
#include "engine/content/fields.h"
#include "games/farm/data/player.h"

namespace Qavo::Farm {
namespace {

constexpr int kSeedlingParts = 4;

const ReferencePlants& Design() { return *Player::Plants()->Reference(); }
// Four parts give binary 1111. The shift needs fewer than 64 parts.
uint64_t FullMask(int parts) { return (uint64_t{1} << parts) - 1; }

}  // namespace

int DataPlant::PartsCount() const {
  return IsGrown() ? Design().plantLevelsPartsCount[level] : kSeedlingParts;
}

// The mask leaves out bits beyond this level's parts, so stray bits in a save cannot count towards
// a full set.
int DataPlant::UnlockedParts() const { return std::popcount(unlockState & FullMask(PartsCount())); }

void DataPlant::UpgradeAt(int part) {
  unlockState |= int64_t{1} << part;
  // Comes before the signal, so listeners see the new level and the emptied mask. For a seedling
  // with mask 0111, part 3 makes it 1111, the level goes from -1 to 0 and the mask back to 0.
  CheckLevel();
  OnPartUnlocked();
  Send();
}

int DataPlant::GetRandomUpgradable() const {
  std::vector<int> missing;
  for (int part = 0; part < PartsCount(); ++part) {
    if (!HasPart(part)) missing.push_back(part);
  }
  return GetRnd(missing);
}

void DataPlant::CheckLevel() {
  // At the last level the method stops here, which is why a full mask is kept there.
  if (UnlockedParts() < PartsCount() || level >= Design().plantLevelsCount - 1) return;
  unlockState = 0;
  ++level;
  UpdateProfitsLevelBonus();
  OnLevelUp();
}

void DataPlant::UpdateProfitsLevelBonus() {
  // A level bonus of 0.5 becomes the factor 1.5. An ungrown plant gets 0, which cancels any income
  // multiplied by it.
  profitsLevelBonus = IsGrown() ? Design().plantLevelsProfitBonuses[level] + 1 : 0;
}

void DataPlant::InitNew() {
  unlockState = Reference()->unlockState;
  // The design may hand out a full set from the start, which then counts as a level at once.
  CheckLevel();
}

void DataPlant::Describe(Fields<DataPlant>& fields) {
  fields.Optional("unlocked", &DataPlant::unlocked).Optional("availability", &DataPlant::unlockState);
}

Json DataPlant::Serialize() const {
  Json dictionary = Data::Serialize();
  dictionary.Set("level", level);
  WriteFields(*this, dictionary);
  return dictionary;
}

void DataPlant::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  // The level is read as the wider number that it was once stored as, so that any stored count is brought
  // within.
  level = static_cast<int>(ExtractWithin<int64_t>(dictionary, "level", -1, Design().plantLevelsCount - 1));
  ReadFields(*this, dictionary);
  // Needs the level already brought within range, since it serves as an index into the design's
  // lists. CheckLevel refreshes the bonus only when the level rises, so the next call covers the
  // ordinary case.
  CheckLevel();
  UpdateProfitsLevelBonus();
}

void DataPlants::Init() {
  DataCollection::Init();
  GetDatas(ReferenceType::TimeBonuses)->OnChangedCollection.AddOnce(this, &DataPlants::UpdateProfitGlobalMod);
  Signal<>& bonusesChanged = GetDatas(ReferenceType::PermatentBonuses)->OnChangedCollection;
  bonusesChanged.AddOnce(this, &DataPlants::UpdateIntervalGlobalMod);
  bonusesChanged.AddOnce(this, &DataPlants::UpdateProfitGlobalMod);
  Player::Seeds()->OnChangedItem.AddOnce(this, &DataPlants::UpdateProfitGlobalMod);
  Registry::AddSubscriber(StaticType::ProfileCommon, this);
}

void DataPlants::Reaction(Message message, const Parameters&) {
  if (message != Message::ProfileLoaded) return;
  UpdateProfitGlobalMod();
  UpdateIntervalGlobalMod();
}

void DataPlants::UpdateProfitGlobalMod() {
  const float weight = Summary(SettingName::Weight), earning = Summary(SettingName::Earning);
  const double seeds = Player::Seeds()->value;
  const double fromSeeds = seeds * weight / 100;
  // 200 seeds at weight 2 give 4, and with an earning of 3 the factor is (4 + 1) * 3 = 15. The cap
  // keeps an overflow from becoming infinity.
  const double factor = std::min((fromSeeds + 1) * earning, std::numeric_limits<double>::max());
  ColoredDebug::Log(Format("WeightBonus {0}*{1}={2}(+1); EarningBonus: {3}; total {4}", weight,
                           ToFormatNumberFarm(seeds, 3), ToFormatNumberFarm(fromSeeds, 3), earning,
                           ToFormatNumberFarm(factor, 3)),
                    RichColor::Green);
  // The new value is stored before the comparison, so listeners that read the factor get the new
  // one.
  if (std::exchange(incomeProfitGlobalMod, factor) != factor) OnProfitGlobalModChanged();
}

void DataPlants::UpdateIntervalGlobalMod() {
  const double factor = Summary(SettingName::Accelerate);
  if (std::exchange(incomeIntervalGlobalMod, factor) != factor) OnIntervalGlobalModChanged();
}

float Summary(SettingName setting) {
  auto* summaries = Instance<ISummaryInfo>();
  const DataBonusSummary* summary = summaries ? summaries->GetSummary(setting) : nullptr;
  // Without a summary the result is 1, which leaves a product unchanged.
  return summary ? std::min(summary->Bonus(), std::numeric_limits<float>::max()) : 1;
}

}  // namespace Qavo::Farm

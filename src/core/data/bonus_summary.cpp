/*
 * Turns the bonuses of several player records into one multiplier per setting and passes their
 * changes on. GetSummary connects the chain on first use: a record notifies its DataBonusInfo,
 * which notifies the DataBonusSummary. Bonus is computed afresh on every call, so listeners ask
 * for it again after a change.
 */
#include "core/data/bonus_summary.h"

#include "core/references/lookup.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace Qavo {

void DataBonusInfo::Describe(Fields<DataBonusInfo>& fields) {
  fields.Optional("id", &DataBonusInfo::id).Optional("type", &DataBonusInfo::type);
}

float DataBonusInfo::GetBonus(SettingName settingName) const {
  // A missing record counts as a bonus of 0.
  const Data* source = CachedData(data, type, id);
  return source ? source->GetBonus(settingName) : 0;
}

void DataBonusInfo::Init() {
  Data* source = CachedData(data, type, id);
  if (!source) return;
  // Removing first keeps a repeated Init from notifying twice.
  source->OnChangedItem.Remove(this);
  source->OnChangedItem.Add(this, [this] { OnChanged(); });
}

void DataBonusSummary::Describe(Fields<DataBonusSummary>& fields) {
  fields.Optional("settingName", &DataBonusSummary::settingName)
      .Optional("bonuses", &DataBonusSummary::bonuses)
      .Optional("addition", &DataBonusSummary::addition);
}

float DataBonusSummary::Bonus() const {
  float product = 1;
  // With addition 1, bonuses of 0.5 and 0.2 give 1.5 * 1.2 = 1.8. Without sources the product
  // stays 1.
  for (const auto& source : bonuses) product *= addition + source->GetBonus(settingName);
  return product;
}

void DataBonusSummary::Init() {
  for (const auto& source : bonuses) {
    source->Init();
    source->OnChanged.Remove(this);
    source->OnChanged.Add(this, [this] { OnChanged(); });
  }
}

void SummaryInfo::Describe(Fields<SummaryInfo>& fields) {
  fields.Base<StaticBehaviour>().Optional("summary", &SummaryInfo::summary);
}

DataBonusSummary* SummaryInfo::GetSummary(SettingName settingName) {
  // The flag is set before connecting, and later calls skip this step.
  if (!std::exchange(connected, true)) {
    for (const auto& entry : summary) entry->Init();
  }
  // Searched from the back, so of two summaries for one setting the later counts.
  for (auto entry = summary.rbegin(); entry != summary.rend(); ++entry) {
    if ((*entry)->settingName == settingName) return entry->get();
  }
  Log::Error("Summary '{0}' was not found!", settingName);
  return nullptr;
}

}  // namespace Qavo

#pragma once

#include "core/data/data.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

// Names a player record that contributes to a summary.
class DataBonusInfo : public SharedObject {
 public:
  static void Describe(Fields<DataBonusInfo>& fields);

  float GetBonus(SettingName settingName) const;
  // From here on, `OnChanged` runs when the record changes.
  void Init();

  Signal<> OnChanged;
  std::string id = "permanentBonuses.trackEarning";
  ReferenceType type = ReferenceType::PermatentBonuses;

 private:
  mutable Handle<Data> data;
};

// Several bonuses as one multiplier.
class DataBonusSummary : public SharedObject {
 public:
  static void Describe(Fields<DataBonusSummary>& fields);

  // The product of (addition + bonus) over the sources.
  float Bonus() const;
  // From here on, `OnChanged` runs when any source changes.
  void Init();

  Signal<> OnChanged;
  SettingName settingName = SettingName::Earning;
  std::vector<Shared<DataBonusInfo>> bonuses;
  float addition = 1;
};

class ISummaryInfo {
 public:
  static constexpr StaticType kKey = StaticType::SummaryInfo;
  virtual ~ISummaryInfo() = default;
  // Logs an error and yields null for a setting without a summary. Ask once the sources have loaded.
  virtual DataBonusSummary* GetSummary(SettingName settingName) = 0;
};

// The service that holds a game's summaries, one for a setting.
class SummaryInfo : public StaticBehaviour, public ISummaryInfo {
 public:
  static void Describe(Fields<SummaryInfo>& fields);

  StaticType ServiceKey() const override { return kKey; }
  DataBonusSummary* GetSummary(SettingName settingName) override;

  std::vector<Shared<DataBonusSummary>> summary;

 private:
  bool connected = false;
};

}  // namespace Qavo

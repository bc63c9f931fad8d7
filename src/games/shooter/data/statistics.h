#pragma once

#include "battle/match/match_types.h"
#include "core/registry/static_behaviour.h"

namespace Qavo::Shooter {

struct StatisticItem {
  // Accuracy is kept as a fraction and read as a percentage.
  float Value() const { return parameter == StatisticParameter::Accuracy ? value * 100 : value; }
  std::string Name() const { return parameter == StatisticParameter::None ? "Item 0" : NameOf(parameter); }
  std::string Postfix() const;

  StatisticParameter parameter = StatisticParameter::None;
  float value = 0;
};

// In the order of their first report.
using StatisticItems = std::vector<StatisticItem>;

const StatisticItem* FindItem(const StatisticItems& items, StatisticParameter parameter);

// The player's numbers in one match. It passes the master's Result on as
// [final, BattleResult, Shared<StatisticItems>, ResultContext], completing the list of a final one.
class Statistics : public StaticBehaviour {
 public:
  static constexpr StaticType kKey = StaticType::Statistics;

  StaticType ServiceKey() const override { return kKey; }
  std::string Description() const override { return "[Statisctics] " + Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Without `add` the value replaces the one there is.
  void AddNewItem(StatisticParameter parameter, float value, bool add = false);

  // The awards append to it.
  const Shared<StatisticItems> itemsList = std::make_shared<StatisticItems>();

 private:
  void Start() override { Registry::AddSubscriber(StaticType::Master, this); }
  void CalculateResultParameters(BattleResult result);
};

// Pays experience and credits for a final Result, appends both to its list, and passes it on.
class Awards : public StaticBehaviour {
 public:
  static constexpr StaticType kKey = StaticType::Awards;

  static void Describe(Fields<Awards>& fields) { fields.Optional("awards", &Awards::awards); }

  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  std::vector<AwardParameter> awards;  // at most one row for a statistic

 private:
  void Start() override { Registry::AddSubscriber(StaticType::Statistics, this); }
  void CalculateResultParams(StatisticItems& list);
};

}  // namespace Qavo::Shooter

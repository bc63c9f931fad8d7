/*
 * Carries a match's numbers from the first report to the payout. Statistics gathers them in one
 * shared list, completes it on a final Result from the master and sends the Result on with it.
 * Awards, subscribed to Statistics, turns that list into experience and credits, pays the profile
 * and passes the Result on in turn. Both work on the same list, so what Awards appends is also
 * seen through Statistics until the next WaitingForStart clears it.
 */
#include "games/shooter/data/statistics.h"

#include "battle/entities/shooter_services.h"
#include "core/formats/number_format.h"
#include "ui/game_state_handler.h"

namespace Qavo::Shooter {

std::string StatisticItem::Postfix() const {
  return parameter == StatisticParameter::Accuracy  ? "%"
         : parameter == StatisticParameter::Credits ? "$"
                                                    : "";
}

// The pointer leads into the vector, so adding an item to the list can invalidate it.
const StatisticItem* FindItem(const StatisticItems& items, StatisticParameter parameter) {
  const auto found = std::ranges::find(items, parameter, &StatisticItem::parameter);
  return found == items.end() ? nullptr : &*found;
}

// A statistic not yet listed is appended whatever `add` says. For Shots at 3, a value of 2 makes 5
// with `add` and 2 without.
void Statistics::AddNewItem(StatisticParameter parameter, float value, bool add) {
  const auto item = std::ranges::find(*itemsList, parameter, &StatisticItem::parameter);
  if (item == itemsList->end()) return itemsList->push_back({parameter, value});
  item->value = add ? item->Value() + value : value;
}

void Statistics::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::StatisticUpdate) {
    AddNewItem(parameters.Get<StatisticParameter>(), parameters.Get<float>(), parameters.Get<bool>());
  } else if (message == Message::GamePhase) {
    const auto phase = static_cast<GamePhase>(Int(parameters));
    if (phase == GamePhase::WaitingForStart) itemsList->clear();
    // Until the final Result, Time holds the moment the game began, not a duration.
    if (phase == GamePhase::Game) AddNewItem(StatisticParameter::Time, static_cast<float>(Time::Now()));
  } else if (message == Message::Result) {
    const bool isFinal = parameters.Get<bool>();
    const auto result = parameters.Get<BattleResult>();
    if (isFinal) CalculateResultParameters(result);
    Event(Message::Result, {isFinal, result, itemsList, parameters.Get<ResultContext>()});
  }
}

void Statistics::CalculateResultParameters(BattleResult result) {
  const StatisticItem* shots = FindItem(*itemsList, StatisticParameter::Shots);
  const StatisticItem* hits = FindItem(*itemsList, StatisticParameter::Hits);
  // Without shots no accuracy is listed, which also avoids dividing by zero; 3 hits from 12 shots
  // store 0.25, read as 25.
  if (shots && hits && shots->Value() != 0)
    AddNewItem(StatisticParameter::Accuracy, hits->Value() / shots->Value());
  AddNewItem(StatisticParameter::Battles, 1);
  if (result == BattleResult::Victory) AddNewItem(StatisticParameter::Victories, 1);
  // Looked up only now, since the additions above may have moved the items. A start at 100 and an
  // end at 280 leave 180, so this expects one final Result per match.
  const StatisticItem* began = FindItem(*itemsList, StatisticParameter::Time);
  AddNewItem(StatisticParameter::Time, static_cast<float>(Time::Now()) - (began ? began->Value() : 0));
}

void Awards::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::Result) return;
  const bool isFinal = parameters.Get<bool>();
  const auto list = parameters.Get<Shared<StatisticItems>>();
  if (isFinal && list) CalculateResultParams(*list);
  Event(Message::Result, {isFinal, parameters.Get<BattleResult>(), list, parameters.Get<ResultContext>()});
}

void Awards::CalculateResultParams(StatisticItems& list) {
  double experience = 0, credits = 0;
  for (const StatisticItem& item : list) {
    const auto row = std::ranges::find(awards, item.parameter, &AwardParameter::parameterType);
    if (row == awards.end() || item.parameter == StatisticParameter::None) continue;
    // Only whole units pay: 3.7 counts as 3. Accuracy counts in percent, as Value has already
    // scaled it.
    const double units = TruncateToInt(item.Value());
    experience += row->experience * units;
    credits += row->credits * units;
  }
  if (auto* profile = Instance<IProfile>()) {
    // Fractions are dropped from the totals, not from each row: 1.5 and 1.5 pay 3.
    profile->AddExpa(TruncateToInt(experience));
    profile->SetCredits(TruncateToInt(profile->Credits() + credits));
  }
  // Appended after the loop, as growing the list inside it would break the iteration. The
  // unrounded totals are listed even when there is no profile to pay.
  list.push_back({StatisticParameter::Experience, static_cast<float>(experience)});
  list.push_back({StatisticParameter::Credits, static_cast<float>(credits)});
}

}  // namespace Qavo::Shooter

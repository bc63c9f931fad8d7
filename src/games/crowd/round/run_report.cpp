/*
 * Settles a finished round from the numbers in the report. Pay hands out the two rewards, while
 * Final adds the round to the lasting counters and sends one analytics event, reading the reward
 * amounts without paying them. Final reads `stats` untested, so it must be set, and each call adds
 * the totals again.
 */
#include "games/crowd/round/run_report.h"

#include "core/formats/number_format.h"
#include "core/interfaces/analitycs.h"
#include "core/registry/registry.h"
#include "games/crowd/data/counters.h"
#include "games/crowd/data/data_objects.h"

namespace Qavo::Crowd {
namespace {

// Each statistic, and the long that sums it over all rounds.
constexpr std::pair<std::string_view, std::string_view> kTotals[] = {{"recruit", "longs.recruits.tournament"},
                                                                     {"statuette", "longs.statuette.all"},
                                                                     {"bonus", "longs.bonuses.all"},
                                                                     {"car", "longs.crash.cars"}};

template <class Reward>
void PayOnce(Reward* reward, IPayer* payer) {
  // A missing reward is logged and passed over, so the other one is still paid.
  if (!reward) return Log::Error("OUR PLAYER IS NULL");
  reward->Get(payer, false);
}

}  // namespace

void RunReport::Pay(IPayer* payer) const {
  PayOnce(reward.get(), payer);
  PayOnce(rewardPlace.Get(), payer);
}

void RunReport::Final(IPayer* payer, bool timeout) const {
  if (count > Counters::Get("longs.peoples.max")) Counters::Set("longs.peoples.max", count);

  // Kills come from the session counter and not from the report, so Final has to run before the
  // next round's start resets it to 0.
  const int64_t kills = Counters::Get("longs.kills.session");
  const auto* skins = GetDatas<DataUnitsCrowd>(ReferenceType::Units);
  Json event = Json::Object({{"finish_reason", timeout ? "timeout" : "death"},
                             {"player_result", count},
                             {"player_place", position},
                             {"kills", kills},
                             {"big_start", bigStart},
                             {"skin_name", skins && skins->Current() ? skins->Current()->referenceId : ""},
                             {"experience", rewardPlace ? rewardPlace->GetAmount(payer) : 0.0},
                             {"reward", reward ? reward->GetAmount(payer) : 0.0}});
  // The prefix keeps statistics apart from the fixed fields: "kills" exists as both.
  for (const auto& [key, value] : *stats) event.Set("stat_" + key, value);

  Counters::Add("longs.kills.tournament", kills);
  if (position == 1) Counters::Add("longs.wins.tournament");
  for (const auto& [key, total] : kTotals) {
    // A statistic that the round never touched leaves its total alone.
    if (const auto stat = stats->find(key); stat != stats->end())
      Counters::Add(total, TruncateToLong(stat->second));
  }
  // The counters are already updated here, so they don't depend on an analytics service being
  // present.
  if (auto* analitycs = Instance<IAnalitycs>()) analitycs->SendEvent("player_run_finish", event);
}

}  // namespace Qavo::Crowd

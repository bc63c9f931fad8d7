#pragma once

#include "core/registry/static_behaviour.h"

namespace Qavo {

class DataRewardCounter;

// Each time the main screen opens, decides whether a daily reward is due, keeps the streak, and queues the
// daily screen or a notification. The screen hands out the reward.
class DailyBonusController : public StaticBehaviour {
 public:
  static void Describe(Fields<DailyBonusController>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;
  void CheckDaily();

  std::string dataCounterId = "rewards.counter.daily";
  std::string dataTimeId = "resources.time.daily";  // must exist; the period itself is the counter's
  std::string dataMonths = "longs.months";          // needed only with `byMonth`
  bool autoClaim = true;                            // restart the period and show the daily screen
  bool notification = false;                        // without `autoClaim`, send DailyNotification instead
  bool resetOnMiss = true;                          // a whole missed period restarts the streak
  bool byMonth = false;                             // a new month restarts the streak

 protected:
  void Start() override;

 private:
  bool RestartOnNewMonth(DataRewardCounter& daily) const;
  Routine Show();
};

}  // namespace Qavo

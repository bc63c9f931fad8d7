#pragma once

#include "core/messages/bus.h"
#include "engine/prelude.h"

namespace Qavo {
class DataTop;
}

namespace Qavo::Crowd {

// Stands in for a tournament server. Time is cut into equal periods, each with rivals whose scores follow
// from the period's number and grow as it passes. On the first visit to the menu after a period has ended,
// the player's final place becomes the top's reward place.
class LocalTournament : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<LocalTournament>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  std::string topId = "tops.earnings";
  int64_t period = 86400;  // seconds
  int rivals = 49;
  double bestScore = 4000;               // about what the strongest rival ends a period with
  std::vector<std::string> periodLongs;  // counters that start from 0 in each period

 private:
  struct Rival {
    std::string nick;
    double score;
  };

  void Start() override;
  void SignIn();
  void Refresh();
  void ClosePeriod(int64_t next);
  void FillMembers(int64_t number, double progress);
  // Best first. `progress` is the share of the period that has passed.
  std::vector<Rival> Standings(int64_t number, double progress) const;
  int64_t PlaceAmong(const std::vector<Rival>& standings) const;

  Handle<DataTop> top;
  RoutineHandle answer;
};

}  // namespace Qavo::Crowd

#pragma once

#include "core/messages/bus.h"
#include "engine/prelude.h"

namespace Qavo {
class DataTop;
}

namespace Qavo::Merge {

// Stands in for a leaderboard server. Rivals hold fixed scores that fall with their place as a power of it,
// as on a board where most players are beginners: the one at place p (from 0) has best / (p + 1)^steepness.
// Like a server, it answers every few seconds with the player's own row; the top asks nothing of the others.
class LocalLeaderboard : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<LocalLeaderboard>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  // The player's place, from 0, with this score.
  int64_t PlaceOf(double score) const;

  std::string topId = "tops.earnings";
  int64_t rivals = 2000;
  double bestScore = 1e21;
  double steepness = 5.45;
  double interval = 2;  // seconds between two answers

 private:
  void Start() override;
  void SignIn();
  void Answer();

  Handle<DataTop> top;
  RoutineHandle next;
};

}  // namespace Qavo::Merge

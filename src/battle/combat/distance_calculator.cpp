/*
 * Adds up the path an object travels, frame by frame, and reports the growth to the statistics at
 * intervals.
 */
#include "battle/combat/distance_calculator.h"

#include "battle/match/match_types.h"
#include "core/registry/registry.h"

namespace Qavo {

void DistanceCalculator::Describe(Fields<DistanceCalculator>& fields) {
  fields.Optional("timer", &DistanceCalculator::timer);
}

void DistanceCalculator::Start() {
  if (IStatic* statistics = Instance(StaticType::Statistics)) AddSubscriber(statistics);
  Rebase();
  StartRoutine(Report());
}

void DistanceCalculator::OnFrame() {
  distance += glm::distance(lastPosition, Owner()->Position());
  Rebase();
}

Routine DistanceCalculator::Report() {
  for (;;) {
    // A rise from 100 to 112.5 sends 12.5. A rise of 0.1 or less is not sent, nor carried into the
    // next interval.
    const float last = distance;
    co_await Seconds(timer);
    if (distance - last > 0.1f)
      Event(Message::StatisticUpdate, {StatisticParameter::Distance, distance - last, true});
  }
}

}  // namespace Qavo

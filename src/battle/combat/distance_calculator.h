#pragma once

#include "core/messages/bus.h"

namespace Qavo {

// Reports how far its object has moved to the statistics service.
class DistanceCalculator : public Component, public Sender {
 public:
  static void Describe(Fields<DistanceCalculator>& fields);

  // Call after a jump that should not count.
  void Rebase() { lastPosition = Owner()->Position(); }

  float timer = 1;  // seconds between reports
  float distance = 0;

 private:
  void Start() override;
  void OnFrame() override;
  Routine Report();

  Vec3 lastPosition{0};
};

}  // namespace Qavo

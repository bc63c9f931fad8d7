#pragma once

#include "engine/prelude.h"

namespace Qavo {

// Measures the frame rate, for the screens that show it.
class FpsCounter : public Component {
 public:
  static void Describe(Fields<FpsCounter>& fields) {
    fields.Optional("updateInterval", &FpsCounter::updateInterval);
  }

  float updateInterval = 0.5f;
  float CurrentFPS = 41;
  float minimumFps = 100;  // the first two seconds do not count
  float CurrentTimeFromStart = 0;

 private:
  void OnCreated() override { timeleft = updateInterval; }
  void OnFrame() override;

  float accum = 0;
  float frames = 0;
  float timeleft = 0;
};

}  // namespace Qavo

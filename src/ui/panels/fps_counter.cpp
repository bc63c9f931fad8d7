/*
 * Averages Time::Scale() / Time::Delta() over each updateInterval: at scale 1, frames of 0.02 and
 * 0.01 seconds give 50 and 100, so 75.
 */
#include "ui/panels/fps_counter.h"

namespace Qavo {

void FpsCounter::OnFrame() {
  if (Time::Delta() <= 0) return;
  CurrentTimeFromStart += Time::Delta();
  timeleft -= Time::Delta();
  accum += Time::Scale() / Time::Delta();
  ++frames;
  if (timeleft > 0) return;

  CurrentFPS = accum / frames;
  if (CurrentTimeFromStart > 2) minimumFps = std::min(minimumFps, CurrentFPS);
  accum = frames = 0;
  timeleft = updateInterval;
}

}  // namespace Qavo

/*
 * Keeps one UTC reading for as long as the engine time stays the same, so calls within that span
 * agree.
 */
#include "core/helpers/current_time.h"

#include <optional>

#include "engine/base/time.h"

namespace Qavo {
namespace {

// Empty until the first call and after a reset; an empty optional differs from every time, which
// forces a new reading.
std::optional<double> lastTimeGet;
double lastTime = 0;

}  // namespace

double CurrentTime() {
  if (lastTimeGet != Engine::Time::Now()) {
    lastTimeGet = Engine::Time::Now();
    lastTime = Engine::Clock::UtcNow();
  }
  return lastTime;
}

void ForgetCurrentTime() { lastTimeGet.reset(); }

}  // namespace Qavo

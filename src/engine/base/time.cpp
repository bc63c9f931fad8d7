/*
 * Keeps the time settings in range and reads the calendar from the system or, once Set was called,
 * from a stored start plus unscaled game time.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace Engine {
namespace {

std::optional<double> virtualStart;  // the virtual clock's reading at unscaled time 0

Clock::Date ToDate(double utcSeconds, std::tm* (*split)(const std::time_t*, std::tm*)) {
  constexpr double kYear9999 = 253402300799;
  // Negative readings and NaN become 0, and the upper end keeps the year to four digits.
  const auto seconds = static_cast<std::time_t>(utcSeconds > 0 ? std::min(utcSeconds, kYear9999) : 0);
  std::tm parts{};
  split(&seconds, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_yday + 1,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace

constinit Detail::TimeState Detail::time;

void Time::SetScale(float scale) {
  // std::clamp would let NaN through.
  if (!std::isnan(scale)) Detail::time.scale = std::clamp(scale, 0.f, 100.f);
}

float Time::PhysicsBlend() {
  // A lag of 0.005 with steps of 0.02 gives 0.25.
  return std::clamp(static_cast<float>(Detail::time.physicsLag) / PhysicsDelta(), 0.f, 1.f);
}

double Clock::UtcNow() {
  if (virtualStart) return *virtualStart + Time::UnscaledNow();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Set(1000) at unscaled time 30 stores 970, so the clock reads 1000 now and 1010 ten seconds
// later.
void Clock::Set(double utcSeconds) { virtualStart = utcSeconds - Time::UnscaledNow(); }
void Clock::Rebase() {
  // Has to run before unscaled time returns to 0, as the present reading becomes the new start.
  if (virtualStart) virtualStart = UtcNow();
}
Clock::Date Clock::LocalDate() { return ToDate(UtcNow(), virtualStart ? &gmtime_r : &localtime_r); }

}  // namespace Engine

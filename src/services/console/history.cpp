#include "services/console/history.h"

#include "core/text_format.h"
#include "core/time_format.h"
#include "engine/base/time.h"

namespace Qavo {

History::History(std::string text) : message(std::move(text)), dateTime(Clock::UtcNow()) {}

std::string History::DateFormat() const {
  return FormatString("[" + GetTimeOfDayString(dateTime) + "] ", "color:cyan");
}

std::string HistoryCheat::HistoryString() const {
  return DateFormat() + message +
         (isOk ? FormatString(" - done", "color:green") : FormatString(" - not found!", "color:red"));
}

}  // namespace Qavo

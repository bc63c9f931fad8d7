#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/object.h"
#include "engine/base/signal.h"

namespace Engine {

// Info, Warning and Error are the game's own diary, and an Error may be routine. A Fault is a defect
// of ours: broken content or an uncaught error. Faults fail tests and journeys.
NAMED_ENUM(LogLevel, Info, Warning, Error, Fault);

struct LogEntry {
  LogLevel level;
  std::string_view text;
  const Object* context;  // may be null
};

namespace Log {

using Handler = std::function<void(const LogEntry&)>;

void Write(LogLevel level, std::string_view text, const Object* context = nullptr);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}
template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(LogLevel::Fault, format, fmt::make_format_args(args...));
}

// Returns the handler it replaces. The first one prints faults to the terminal and drops the rest.
Handler SetHandler(Handler handler);
// Fires for every entry, after the handler; entries written by a listener do not fire it again.
Signal<LogEntry>& Written();
// Faults since the program began.
int FaultCount();

// Holds back what is logged while it lives, and writes it when it ends: for what happens before the log file
// is open. Faults are counted at once.
class Holding {
 public:
  Holding();
  ~Holding();
  Holding(const Holding&) = delete;
  Holding& operator=(const Holding&) = delete;
};

}  // namespace Log
}  // namespace Engine

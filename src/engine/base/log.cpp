/*
 * Passes log entries to one replaceable handler and then to the signal's listeners, counting
 * faults on the way. While a Holding lives, entries queue in `held` instead; when the outermost
 * one ends, they go through Write again. The count, queue and handler are shared by the whole
 * program.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Log {
namespace {

int faults = 0;
bool announcing = false;
int holding = 0;
std::vector<std::pair<LogLevel, std::string>> held;

Handler& TheHandler() {
  static Handler handler = [](const LogEntry& entry) {
    if (entry.level == LogLevel::Fault) fmt::print(stderr, "fault: {}\n", entry.text);
  };
  return handler;
}

}  // namespace

void Write(LogLevel level, std::string_view text, const Object* context) {
  if (level == LogLevel::Fault) ++faults;
  if (holding > 0) {
    // Copied, since the view may be gone by the replay.
    held.emplace_back(level, text);
    return;
  }
  const LogEntry entry{level, text, context};
  if (TheHandler()) TheHandler()(entry);
  if (std::exchange(announcing, true)) return;
  Written()(entry);
  announcing = false;
}

void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  Write(level, fmt::vformat(format, arguments));
}

Handler SetHandler(Handler handler) { return std::exchange(TheHandler(), std::move(handler)); }

Signal<LogEntry>& Written() {
  static Signal<LogEntry> signal;
  return signal;
}

int FaultCount() { return faults; }

Holding::Holding() { ++holding; }

Holding::~Holding() {
  if (--holding > 0) return;
  // Taken out of `held` first, so a handler that opens another Holding cannot change the list
  // being walked.
  for (auto& [level, text] : std::exchange(held, {})) {
    if (level == LogLevel::Fault) --faults;  // counted once, when it was held
    Write(level, text);
  }
}

}  // namespace Engine::Log

#pragma once

#include <string>

#include "engine/prelude.h"

namespace Qavo {

// The name of what a log entry is about.
std::string ContextName(const Object& context);

// An entry of the console's history.
class History {
 public:
  explicit History(std::string text);
  virtual ~History() = default;

  virtual bool IsDebug() const { return false; }
  // The line shown, in rich text.
  virtual std::string HistoryString() const = 0;
  std::string DateFormat() const;

  std::string message;
  double dateTime;  // UTC seconds
};

// A forwarded log line.
class HistoryLog : public History {
 public:
  HistoryLog(std::string text, const Object* context);

  bool IsDebug() const override { return true; }
  std::string HistoryString() const override { return DateFormat() + message; }
};

// An entered command.
class HistoryCheat : public History {
 public:
  HistoryCheat(std::string command, bool found) : History(std::move(command)), isOk(found) {}

  std::string HistoryString() const override;

  bool isOk;
};

}  // namespace Qavo

#pragma once

#include <string>

#include "app/game.h"
#include "engine/platform/log_file.h"

namespace Qavo {

// One run of a loaded game on its data folder: from asking for the first scene to the quit hooks.
class Session {
 public:
  // Throws std::runtime_error, with one line for the player, when the folder cannot be had.
  Session(const GameInfo& game, const std::string& dataFolder, bool verbose);
  Session(const Session&) = delete;
  ~Session();

 private:
  void Record(const LogEntry& entry);

  std::optional<LogFile> logFile;
  Log::Handler outerHandler;
  bool verbose;
};

}  // namespace Qavo

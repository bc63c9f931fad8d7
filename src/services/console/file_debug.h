#pragma once

#include <fstream>
#include <string>

#include "engine/prelude.h"

namespace Qavo {

// Writes each log entry it is given to a file, followed by an empty line. Hand Write to Log::SetHandler to
// use it.
class FileDebug {
 public:
  explicit FileDebug(const std::string& path) : writer(path) {}

  void Write(const LogEntry& entry);

 private:
  std::ofstream writer;
};

}  // namespace Qavo

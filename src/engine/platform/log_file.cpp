#include "engine/platform/log_file.h"

namespace Engine {

LogFile::LogFile(std::string path, size_t limit) : path(std::move(path)), limit(limit) { StartAgain(); }

void LogFile::Write(std::string_view line) {
  line = line.substr(0, limit - 1);
  if (size + line.size() + 1 > limit) StartAgain();
  if (!file) return;
  std::fwrite(line.data(), 1, line.size(), file.get());
  std::fputc('\n', file.get());
  std::fflush(file.get());
  size += line.size() + 1;
}

void LogFile::StartAgain() {
  file.reset();
  std::rename(path.c_str(), (path + ".old").c_str());
  file.reset(std::fopen(path.c_str(), "we"));
  size = 0;
}

}  // namespace Engine

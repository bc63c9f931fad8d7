#include "engine/platform/log_file.h"

#include <fcntl.h>

#include <cstdio>
#include <string>

#include "engine/platform/disk.h"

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
  size = 0;
  std::rename(path.c_str(), (path + ".old").c_str());
  // Opened as a save is: a link planted in the log's place is kept aside, and this log is where that is told.
  std::string keptAs;
  FileDescriptor opened = Disk::OpenOwn(path, O_WRONLY | O_TRUNC, keptAs);
  if (!opened) return;
  file.reset(fdopen(opened.id, "w"));
  if (!file) return;
  opened.id = -1;  // the stream owns it now
  if (!keptAs.empty()) {
    const std::string line = "'" + path + "' was not a file. It is kept as '" + keptAs + "'";
    Write(line);
  }
}

}  // namespace Engine

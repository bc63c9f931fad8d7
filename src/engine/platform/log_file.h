#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A log on disk that cannot grow without bound: when it reaches `limit` bytes it becomes PATH.old, replacing
// the one before, and starts again. The previous run's log is set aside the same way.
class LogFile {
 public:
  // What a game's log is called in its data folder.
  static constexpr std::string_view kName = "qavo.log";

  explicit LogFile(std::string path, size_t limit = 1 << 20);

  // Appends one line. It is handed to the system at once, so a crash loses nothing.
  void Write(std::string_view line);

 private:
  void StartAgain();

  std::string path;
  size_t limit;
  size_t size = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
};

}  // namespace Engine

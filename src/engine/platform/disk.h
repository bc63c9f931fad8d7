#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file access that survives a crash or a power cut: a reader finds a file's old content or its new
// content, never a mixture. Failures are logged and reported, not thrown.
namespace Engine::Disk {

bool Exists(const std::string& path);
// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);
// Temporary file, fsync, rename. Missing folders are made.
bool Write(const std::string& path, std::string_view bytes);
// True when the file is gone afterwards.
bool Remove(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
// Names of the files directly in a folder, sorted.
std::vector<std::string> ListFiles(const std::string& folder);

// Whether a relative path from outside stays below the folder it will be joined to: not empty, not absolute,
// and with no "..", backslash or NUL in it.
bool IsContainedPath(std::string_view relative);

// Writes files that belong together. Nothing is replaced until all of them are safely on disk, so a full disk
// leaves the old set whole. What was staged and never committed is removed.
class Batch {
 public:
  Batch() = default;
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  ~Batch();

  bool Stage(const std::string& path, std::string_view bytes);
  // Renames every staged file into place. False, with nothing replaced, if any Stage failed.
  bool Commit();

 private:
  void Discard();

  std::vector<std::string> paths;
  bool failed = false;
};

}  // namespace Engine::Disk

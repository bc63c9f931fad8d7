#include "engine/platform/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/base/log.h"
#include "engine/platform/file_descriptor.h"

namespace Engine::Disk {
namespace {

namespace fs = std::filesystem;

std::string TemporaryOf(const std::string& path) { return path + ".tmp"; }

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

bool Fail(std::string_view action, const std::string& path) {
  Log::Error("Cannot {} '{}': {}", action, path, std::strerror(errno));
  return false;
}

bool WriteAndSync(const std::string& path, std::string_view bytes) {
  const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
  if (!file) return Fail("write", path);
  while (!bytes.empty()) {
    const ssize_t written = write(file.id, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Fail("write", path);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return fsync(file.id) == 0 || Fail("write", path);
}

// A rename is only durable once its folder is.
void SyncFolder(const std::string& path) {
  if (const FileDescriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); folder)
    fsync(folder.id);
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path) {
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) {
    if (errno != ENOENT) Fail("read", path);
    return std::nullopt;
  }
  std::string bytes;
  char block[1 << 16];
  while (true) {
    const ssize_t count = read(file.id, block, sizeof block);
    if (count == 0) return bytes;
    if (count > 0) {
      bytes.append(block, static_cast<size_t>(count));
    } else if (errno != EINTR) {
      Fail("read", path);
      return std::nullopt;
    }
  }
}

bool Write(const std::string& path, std::string_view bytes) {
  Batch batch;
  return batch.Stage(path, bytes) && batch.Commit();
}

bool Remove(const std::string& path) {
  return unlink(path.c_str()) == 0 || errno == ENOENT || Fail("remove", path);
}

bool Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 || Fail("replace", to);
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool IsContainedPath(std::string_view relative) {
  if (relative.empty() || relative.front() == '/') return false;
  if (relative.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
  return ("/" + std::string(relative) + "/").find("/../") == std::string::npos;
}

Batch::~Batch() { Discard(); }

bool Batch::Stage(const std::string& path, std::string_view bytes) {
  std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be written
  fs::create_directories(FolderOf(path), ignored);
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
  const bool written = WriteAndSync(TemporaryOf(path), bytes);
  failed |= !written;
  return written;
}

bool Batch::Commit() {
  bool committed = !failed;
  std::set<std::string> folders;
  for (const std::string& path : paths) {
    committed = committed && Rename(TemporaryOf(path), path);
    if (committed) folders.insert(FolderOf(path));
  }
  for (const std::string& folder : folders) SyncFolder(folder);
  Discard();
  return committed;
}

void Batch::Discard() {
  for (const std::string& path : paths) unlink(TemporaryOf(path).c_str());
  paths.clear();
  failed = false;
}

}  // namespace Engine::Disk

/*
 * Manages the one data folder of the process. Open claims a folder with a lock file, confines disk
 * writes to it, repairs an interrupted save and only then loads the settings; Close saves them and
 * lets go. When a path is needed and no folder is open, Path makes a temporary one, which Release
 * deletes.
 */
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/platform/disk.h"
#include "engine/platform/file_descriptor.h"
#include "engine/platform/settings_store.h"

namespace Engine::DataFolder {
namespace {

namespace fs = std::filesystem;

struct Folder {
  ~Folder() { Release(); }

  void Release() {
    std::error_code ignored;
    if (temporary) fs::remove_all(path, ignored);
    if (!path.empty()) Disk::Confine({});
    path.clear();
    temporary = false;
    lock = FileDescriptor();
  }

  std::string path;
  bool temporary = false;
  FileDescriptor lock;  // the system lets go of it when the process dies, so it is never stale
} folder;

}  // namespace

std::string DefaultFor(std::string_view game) {
  // A relative XDG_DATA_HOME is ignored. For the game "demo", "/srv/data" gives
  // "/srv/data/qavo/demo".
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return fmt::format("{}/qavo/{}", dataHome, game);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/qavo/{}", home ? home : ".", game);
}

void Open(const std::string& path) {
  // Comes first because flock would refuse this process too if it still held the same folder
  // through another descriptor. If opening then fails, no folder is open.
  Close();
  std::error_code error;
  fs::create_directories(path, error);
  const std::string absolute = error ? path : fs::canonical(path, error).string();
  if (error)
    throw std::runtime_error(fmt::format("Cannot use the data folder '{}': {}", path, error.message()));

  // Nothing planted in the folder leads a write out of it, the lock's first of all.
  Disk::Confine(absolute);
  std::string keptAs;
  FileDescriptor lock = Disk::OpenOwn(absolute + "/lock", O_RDWR, keptAs);
  if (!keptAs.empty()) Log::Error("'{}/lock' is not a file. It is kept as '{}'", absolute, keptAs);
  if (!lock) {
    const int error = errno;
    Disk::Confine({});
    throw std::runtime_error(fmt::format("Cannot use the data folder '{}': {}", path, std::strerror(error)));
  }
  // LOCK_NB makes a held lock fail at once instead of waiting. Only EWOULDBLOCK means another
  // holder; after any other failure the folder is opened all the same.
  if (flock(lock.id, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    Disk::Confine({});
    throw InUse(fmt::format("The game is already running: another process uses '{}'", absolute), absolute);
  }
  // Who holds it, for a second launch to find this one's window. Only the holder writes, under the lock.
  const std::string holder = std::to_string(getpid());
  // Emptied before writing, or "678" over an old "12345" would read "67845".
  if (ftruncate(lock.id, 0) != 0 || pwrite(lock.id, holder.data(), holder.size(), 0) < 0)
    Log::Warning("Cannot note the process in '{}/lock': {}", absolute, std::strerror(errno));
  // Must be set before JournalPath() below, which goes through Path() and would otherwise make a
  // temporary folder.
  folder.path = absolute;
  folder.lock = std::move(lock);
  Disk::Recover(JournalPath());  // before anything reads a file of an interrupted save
  SettingsStore::Reload();
}

void Close() {
  // Only a folder taken by Open has a lock, so settings are not saved here for a temporary one.
  if (folder.lock) SettingsStore::Save();
  folder.Release();
  SettingsStore::Reload();
}

int HolderOf(const std::string& path) {
  // Reads without taking the lock. The number stays in the file after its process ends, so it
  // means something only while the lock is held.
  const FileDescriptor lock(open((path + "/lock").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (!lock) return 0;
  char text[16] = {};
  const ssize_t size = pread(lock.id, text, sizeof text - 1, 0);
  if (size <= 0) return 0;
  int process = 0;
  const auto [end, error] = std::from_chars(text, text + size, process);
  // The whole text must be one positive number: "4321" gives 4321, while "4321x", "-5" and "0"
  // give 0.
  return error == std::errc() && end == text + size && process > 0 ? process : 0;
}

bool Exists() { return !folder.path.empty(); }

const std::string& Path() {
  if (folder.path.empty()) {
    std::string name = (fs::temp_directory_path() / "qavo-XXXXXX").string();
    // mkdtemp replaces the X's in `name` itself, which then holds the real path.
    if (!mkdtemp(name.data()))
      throw std::runtime_error(fmt::format("Cannot make '{}': {}", name, std::strerror(errno)));
    folder.path = name;
    folder.temporary = true;
    Disk::Confine(name);
  }
  return folder.path;
}

std::string PathOf(std::string_view relative) { return fmt::format("{}/{}", Path(), relative); }

std::string JournalPath() { return PathOf("saving.journal"); }

}  // namespace Engine::DataFolder

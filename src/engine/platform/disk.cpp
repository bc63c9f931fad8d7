#include "engine/platform/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/base/excerpt.h"
#include "engine/base/log.h"
#include "engine/platform/file_descriptor.h"

namespace Engine::Disk {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJournalHead = "qavo save set 1";
constexpr std::string_view kJournalEnd = "end";

std::function<void(Step, const std::string&)> stepHook;
Trouble trouble = Trouble::None;

void Before(Step step, const std::string& path) {
  if (stepHook) stepHook(step, path);
}

std::string TemporaryOf(const std::string& path) { return path + ".tmp"; }

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

Trouble TroubleOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Trouble::NoRoom;
    case EROFS: return Trouble::ReadOnly;
    case EACCES:
    case EPERM: return Trouble::NoPermission;
    default: return Trouble::DiskError;
  }
}

bool Fail(std::string_view action, const std::string& path) {
  const int error = errno;
  if (action == "write" || action == "replace") trouble = TroubleOf(error);
  Log::Error("Cannot {} '{}': {}", action, path, std::strerror(error));
  errno = error;
  return false;
}

bool IsRegular(const FileDescriptor& file) {
  struct stat status {};
  return fstat(file.id, &status) == 0 && S_ISREG(status.st_mode);
}

// For a file that only this program makes and replaces whole (a temporary, the journal). Whatever else stands
// in its place is removed first: without O_NONBLOCK a pipe there would hold the writer until a reader came.
FileDescriptor OpenToReplace(const std::string& path) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  FileDescriptor file(open(path.c_str(), kFlags, 0644));
  if (file ? IsRegular(file) : errno != ENXIO && errno != ELOOP) return file;
  file = FileDescriptor();
  unlink(path.c_str());
  file = FileDescriptor(open(path.c_str(), kFlags, 0644));
  if (file && !IsRegular(file)) {
    errno = EEXIST;
    return FileDescriptor();
  }
  return file;
}

bool WriteAndSync(const std::string& path, std::string_view bytes) {
  Before(Step::Write, path);
  const FileDescriptor file = OpenToReplace(path);
  if (!file) return Fail("write", path);
  while (!bytes.empty()) {
    const ssize_t written = write(file.id, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Fail("write", path);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  Before(Step::Sync, path);
  return fsync(file.id) == 0 || Fail("write", path);
}

// A rename is only durable once its folder is.
void SyncFolder(const std::string& path) {
  Before(Step::Sync, path);
  if (const FileDescriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); folder)
    fsync(folder.id);
}

bool RenameStep(const std::string& from, const std::string& to) {
  Before(Step::Rename, to);
  return std::rename(from.c_str(), to.c_str()) == 0 || Fail("replace", to);
}

void RemoveStep(const std::string& path) {
  Before(Step::Remove, path);
  unlink(path.c_str());
}

// The journal names its files relative to its own folder, so that a moved data folder still recovers.
std::string Relative(const std::string& journal, const std::string& path) {
  const std::string folder = FolderOf(journal) + "/";
  return path.starts_with(folder) ? path.substr(folder.size()) : path;
}

// The journal is a file in the player's folder like any other: a line that would reach outside the folder
// (an absolute path, or one through "..") names no file of a set, and nothing is renamed or removed for it.
std::optional<std::string> Absolute(const std::string& journal, const std::string& line) {
  if (!IsContainedPath(line)) return std::nullopt;
  return FolderOf(journal) + "/" + line;
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path) {
  // Without O_NONBLOCK a pipe with no writer would wait for one forever.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!file) {
    if (errno != ENOENT) Fail("read", path);
    return std::nullopt;
  }
  struct stat status {};
  if (fstat(file.id, &status) != 0) {
    Fail("read", path);
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    Log::Error("Cannot read '{}': it is not a regular file", path);
    return std::nullopt;
  }
  // Read in place, with room for the size the file has (and a byte more, to see its end without growing); one
  // that grows meanwhile is read to its end all the same.
  std::string bytes(static_cast<size_t>(std::max<off_t>(status.st_size, 0)) + 1, '\0');
  size_t size = 0;
  while (true) {
    if (size == bytes.size()) bytes.resize(2 * bytes.size());
    const ssize_t count = read(file.id, bytes.data() + size, bytes.size() - size);
    if (count == 0) {
      bytes.resize(size);
      return bytes;
    }
    if (count > 0) {
      size += static_cast<size_t>(count);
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

bool Append(const std::string& path, std::string_view bytes) {
  const FileDescriptor file(open(
      path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644));
  if (!file || !IsRegular(file)) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file.id, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool Remove(const std::string& path) {
  return unlink(path.c_str()) == 0 || errno == ENOENT || Fail("remove", path);
}

bool Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 || Fail("replace", to);
}

std::optional<std::string> KeepAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int number = 2; Exists(aside); ++number) aside = path + ".damaged." + std::to_string(number);
  if (!Rename(path, aside)) return std::nullopt;
  return aside;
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

Trouble WriteTrouble() { return trouble; }

void SetStepHook(std::function<void(Step, const std::string& path)> hook) { stepHook = std::move(hook); }

Batch::~Batch() { Discard(); }

bool Batch::Stage(const std::string& path, std::string_view bytes) {
  std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be written
  fs::create_directories(FolderOf(path), ignored);
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
  const bool written = WriteAndSync(TemporaryOf(path), bytes);
  failed |= !written;
  return written;
}

bool Batch::List() {
  if (failed || listed || !NeedsJournal()) return !failed;
  std::string text = std::string(kJournalHead) + "\n";
  for (const std::string& path : paths) text += Relative(journal, path) + "\n";
  text += std::string(kJournalEnd) + "\n";
  // Written in place: a journal cut short lacks its last line and counts as none.
  listed = WriteAndSync(journal, text);
  if (!listed) {
    unlink(journal.c_str());
    failed = true;
    return false;
  }
  SyncFolder(FolderOf(journal));
  return true;
}

bool Batch::Commit() {
  if (paths.empty()) return !std::exchange(failed, false);
  if (!List()) {
    Discard();
    return false;
  }
  bool committed = true;
  std::set<std::string> folders;
  for (const std::string& path : paths) {
    committed = committed && RenameStep(TemporaryOf(path), path);
    if (committed) folders.insert(FolderOf(path));
  }
  for (const std::string& folder : folders) SyncFolder(folder);
  if (listed && committed) {
    // Gone for good before another set can stage files of the same names.
    RemoveStep(journal);
    SyncFolder(FolderOf(journal));
  }
  listed = false;
  Discard();
  if (committed) trouble = Trouble::None;
  return committed;
}

void Batch::Discard() {
  // A listed set that is dropped would be finished by the next start: its journal goes first, for good.
  if (std::exchange(listed, false)) {
    unlink(journal.c_str());
    SyncFolder(FolderOf(journal));
  }
  for (const std::string& path : paths) unlink(TemporaryOf(path).c_str());
  paths.clear();
  failed = false;
}

bool Recover(const std::string& journal) {
  const std::optional<std::string> text = Exists(journal) ? Read(journal) : std::nullopt;
  if (!text) {
    // Whatever stands in its place cannot list a set, and must not stop the next save from listing one.
    if (Exists(journal)) KeepAside(journal);
    return false;
  }
  std::vector<std::string> lines;
  for (size_t start = 0, end; start < text->size(); start = end + 1) {
    end = text->find('\n', start);
    if (end == std::string::npos) break;  // a last line without its end was never finished
    lines.push_back(text->substr(start, end - start));
  }
  const bool whole = lines.size() >= 2 && lines.front() == kJournalHead && lines.back() == kJournalEnd;
  std::set<std::string> folders;
  int moved = 0;
  bool stuck = false;
  // Without its head the file is no journal of ours, and its lines are not trusted to name the set's files.
  const bool ours = !lines.empty() && lines.front() == kJournalHead;
  for (size_t i = 1; ours && (i + 1 < lines.size() || (!whole && i < lines.size())); ++i) {
    if (lines[i].empty()) continue;
    const std::optional<std::string> named = Absolute(journal, lines[i]);
    if (!named) {
      Log::Warning("The journal '{}' names '{}', which is not in its folder; it is left alone", journal,
                   Excerpt(lines[i]));
      continue;
    }
    const std::string& path = *named;
    if (!Exists(TemporaryOf(path))) continue;
    if (!whole) {
      unlink(TemporaryOf(path).c_str());
    } else if (Rename(TemporaryOf(path), path)) {
      ++moved;
      folders.insert(FolderOf(path));
    } else {
      stuck = true;
    }
  }
  for (const std::string& folder : folders) SyncFolder(folder);
  if (stuck) {
    Log::Error("A save that was cut short cannot be finished yet; it is tried again at the next start");
    return true;
  }
  Remove(journal);
  SyncFolder(FolderOf(journal));
  if (whole)
    Log::Warning("A save was cut short after all of it was written; {} of its {} files were put in place now",
                 moved, lines.size() - 2);
  else
    Log::Warning("A save was cut short before all of it was written; the files before it are kept");
  return true;
}

}  // namespace Engine::Disk

#include "engine/platform/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/base/excerpt.h"
#include "engine/base/log.h"

namespace Engine::Disk {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJournalHead = "qavo save set 1";
constexpr std::string_view kJournalEnd = "end";
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

std::function<void(Step, const std::string&)> stepHook;
std::function<int(Step, const std::string&)> failureHook;
Trouble trouble = Trouble::None;
std::string confined;  // below it no link is followed
int stepError = EIO;   // of the last rename or removal of a set that failed

// A listed set that could not be finished: its journal is on disk, and the new files of `waiting` still
// stand beside the old ones.
struct UnfinishedSet {
  std::string journal;  // empty for none
  std::set<std::string> waiting;
} unfinished;

// The error the step is to fail with, or 0.
int Before(Step step, const std::string& path) {
  if (stepHook) stepHook(step, path);
  return failureHook ? failureHook(step, path) : 0;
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

bool Fail(std::string_view action, const std::string& path, int error = errno) {
  if (action == "write" || action == "replace") trouble = TroubleOf(error);
  Log::Error("Cannot {} '{}': {}", action, path, std::strerror(error));
  errno = error;
  return false;
}

bool IsRegular(const FileDescriptor& file) {
  struct stat status {};
  return fstat(file.id, &status) == 0 && S_ISREG(status.st_mode);
}

bool IsConfined(const std::string& path) {
  return !confined.empty() && path.size() > confined.size() + 1 && path.starts_with(confined) &&
         path[confined.size()] == '/';
}

bool IsLink(int folder, const std::string& name) {
  struct stat status {};
  return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

// Renames whatever stands at `name` in `folder` to a free "NAME.damaged[.N]" beside it, without following
// it. The new name, or nothing, with errno set.
std::optional<std::string> MoveAside(int folder, const std::string& name) {
  std::string aside = name + ".damaged";
  struct stat status {};
  for (int number = 2; fstatat(folder, aside.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0; ++number)
    aside = name + ".damaged." + std::to_string(number);
  if (renameat(folder, name.c_str(), folder, aside.c_str()) != 0) return std::nullopt;
  return aside;
}

void MakeFolders(const std::string& path) {
  std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be written
  fs::create_directories(path, ignored);
}

// Below the confining folder, each folder on the way is opened as itself, never through a link. With `make`
// a missing one is made, and a link in the place of one is kept aside, named in the log, and a folder made
// in its place; without it a link there fails with ELOOP.
FileDescriptor OpenFolder(const std::string& path, bool make) {
  if (!IsConfined(path)) {
    if (make) MakeFolders(path);
    return FileDescriptor(open(path.c_str(), kFolderFlags));
  }
  if (("/" + path + "/").find("/../") != std::string::npos) {
    errno = EPERM;
    return FileDescriptor();
  }
  FileDescriptor folder(open(confined.c_str(), kFolderFlags));
  std::string walked = confined;
  for (size_t start = confined.size() + 1, end; folder && start <= path.size(); start = end + 1) {
    end = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, end - start);
    if (name.empty() || name == ".") continue;
    walked += "/" + name;
    FileDescriptor next(openat(folder.id, name.c_str(), kFolderFlags | O_NOFOLLOW));
    const int error = errno;
    const bool link = !next && (error == ELOOP || error == ENOTDIR) && IsLink(folder.id, name);
    if (!next && make && (error == ENOENT || link)) {
      if (link) {
        const std::optional<std::string> aside = MoveAside(folder.id, name);
        if (!aside) return FileDescriptor();
        Log::Error("'{}' is a link where a folder belongs. It is kept as '{}/{}'", walked, FolderOf(walked),
                   *aside);
      }
      if (mkdirat(folder.id, name.c_str(), 0755) != 0 && errno != EEXIST) return FileDescriptor();
      next = FileDescriptor(openat(folder.id, name.c_str(), kFolderFlags | O_NOFOLLOW));
    } else if (link) {
      errno = ELOOP;
    } else {
      errno = error;
    }
    folder = std::move(next);
  }
  return folder;
}

// Where a path's file is looked for: below the confining folder, a name in its folder opened as above; else
// the path itself.
struct Place {
  FileDescriptor owned;
  int folder = AT_FDCWD;  // -1 when the folder could not be opened, with errno set
  std::string name;
  bool confined = false;  // then a link in the file's place is not followed either
};

Place Locate(const std::string& path, bool make = false) {
  if (!IsConfined(path)) {
    if (make) MakeFolders(FolderOf(path));
    return {FileDescriptor(), AT_FDCWD, path, false};
  }
  Place place{OpenFolder(FolderOf(path), make), -1, fs::path(path).filename().string(), true};
  place.folder = place.owned.id;
  return place;
}

// For a file that only this program makes and replaces whole (a temporary, the journal). Whatever else stands
// in its place is removed first: without O_NONBLOCK a pipe there would hold the writer until a reader came.
FileDescriptor OpenToReplace(const std::string& path) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  const Place place = Locate(path, true);
  if (place.folder == -1) return FileDescriptor();
  const char* name = place.name.c_str();
  FileDescriptor file(openat(place.folder, name, kFlags, 0644));
  if (file ? IsRegular(file) : errno != ENXIO && errno != ELOOP) return file;
  file = FileDescriptor();
  unlinkat(place.folder, name, 0);
  file = FileDescriptor(openat(place.folder, name, kFlags, 0644));
  if (file && !IsRegular(file)) {
    errno = EEXIST;
    return FileDescriptor();
  }
  return file;
}

bool WriteAndSync(const std::string& path, std::string_view bytes) {
  if (const int error = Before(Step::Write, path)) return Fail("write", path, error);
  const FileDescriptor file = OpenToReplace(path);
  if (!file) return Fail("write", path);
  while (!bytes.empty()) {
    const ssize_t written = write(file.id, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Fail("write", path);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  if (const int error = Before(Step::Sync, path)) return Fail("write", path, error);
  return fsync(file.id) == 0 || Fail("write", path);
}

// A rename is only durable once its folder is.
bool SyncFolder(const std::string& path) {
  if (const int error = Before(Step::Sync, path)) {
    errno = error;
    return false;
  }
  const FileDescriptor folder = OpenFolder(path, false);
  return folder && fsync(folder.id) == 0;
}

bool RenameStep(const std::string& from, const std::string& to) {
  if (const int error = Before(Step::Rename, to)) return Fail("replace", to, stepError = error);
  return Rename(from, to) || (stepError = errno, false);
}

bool RemoveStep(const std::string& path) {
  if (const int error = Before(Step::Remove, path)) return Fail("remove", path, stepError = error);
  return Remove(path) || (stepError = errno, false);
}

// A link where a file of ours belongs is not replaced unseen: it is kept aside, as a reader would keep it.
bool KeepLinkAside(const std::string& path) {
  const Place place = Locate(path);
  if (!place.confined || place.folder == -1 || !IsLink(place.folder, place.name)) return true;
  const std::optional<std::string> aside = MoveAside(place.folder, place.name);
  if (!aside) return Fail("replace", path);
  Log::Error("'{}' is a link, not a file. It is kept as '{}/{}'", path, FolderOf(path), *aside);
  return true;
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

// Whether the journal on disk lists a whole set, which the next start would finish.
bool ListsAWholeSet(const std::string& journal) {
  const std::string text = Read(journal).value_or("");
  return text.starts_with(std::string(kJournalHead) + "\n") &&
         text.ends_with("\n" + std::string(kJournalEnd) + "\n");
}

// The new file of a listed set, where it still waits to be put in place.
bool Waits(const std::string& path) { return unfinished.waiting.contains(path); }

// A set left unfinished is finished before any new file is staged: a new save would overwrite its journal, or
// a new file of its own.
bool Settled(const std::string& path) {
  if (unfinished.journal.empty()) return true;
  Recover(std::string(unfinished.journal));  // which it clears
  if (unfinished.journal.empty()) return true;
  // Told as the failure that keeps the set unfinished, though that was a removal, or came in a save that
  // went through.
  Log::Error("No save begins before the one that was cut short is finished");
  return Fail("write", path, stepError);
}

}  // namespace

void Confine(const std::string& folder) {
  confined = folder;
  unfinished = {};
}

bool Exists(const std::string& path) {
  if (Waits(path)) return true;
  const Place place = Locate(path);
  struct stat status {};
  return place.folder != -1 &&
         fstatat(place.folder, place.name.c_str(), &status, place.confined ? AT_SYMLINK_NOFOLLOW : 0) == 0;
}

std::optional<std::string> Read(const std::string& path) {
  // Until its set is finished, a file's new content is the one that counts.
  const Place place = Locate(Waits(path) ? TemporaryOf(path) : path);
  if (place.folder == -1) {
    if (errno == ELOOP || errno == ENOTDIR)
      Log::Error("Cannot read '{}': a folder on its way is a link or a file", path);
    else if (errno != ENOENT)
      Fail("read", path);
    return std::nullopt;
  }
  // Without O_NONBLOCK a pipe with no writer would wait for one forever.
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (place.confined ? O_NOFOLLOW : 0);
  const FileDescriptor file(openat(place.folder, place.name.c_str(), flags));
  if (!file) {
    if (errno == ELOOP && place.confined)
      Log::Error("Cannot read '{}': it is a link, not a file", path);
    else if (errno != ENOENT)
      Fail("read", path);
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
  const Place place = Locate(path);
  if (place.folder == -1) return false;
  const FileDescriptor file(
      openat(place.folder, place.name.c_str(),
             O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644));
  if (!file || !IsRegular(file)) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file.id, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

FileDescriptor OpenOwn(const std::string& path, int flags, std::string& keptAs) {
  const Place place = Locate(path, true);
  if (place.folder == -1) return FileDescriptor();
  flags |= O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  FileDescriptor file(openat(place.folder, place.name.c_str(), flags, 0644));
  if (file ? IsRegular(file) : errno != ELOOP && errno != ENXIO && errno != EISDIR) return file;
  file = FileDescriptor();
  const std::optional<std::string> aside = MoveAside(place.folder, place.name);
  if (!aside) return file;
  keptAs = place.confined ? FolderOf(path) + "/" + *aside : *aside;
  file = FileDescriptor(openat(place.folder, place.name.c_str(), flags | O_EXCL, 0644));
  return file;
}

bool Remove(const std::string& path) {
  const Place place = Locate(path);
  if (place.folder == -1) return errno == ENOENT || Fail("remove", path);
  return unlinkat(place.folder, place.name.c_str(), 0) == 0 || errno == ENOENT || Fail("remove", path);
}

bool Rename(const std::string& from, const std::string& to) {
  const Place source = Locate(from), target = Locate(to);
  if (source.folder == -1 || target.folder == -1) return Fail("replace", to);
  return renameat(source.folder, source.name.c_str(), target.folder, target.name.c_str()) == 0 ||
         Fail("replace", to);
}

std::optional<std::string> KeepAside(const std::string& path) {
  const Place place = Locate(path);
  std::optional<std::string> aside = place.folder == -1 ? std::nullopt : MoveAside(place.folder, place.name);
  if (!aside) {
    Fail("move aside", path);
    return std::nullopt;
  }
  return place.confined ? FolderOf(path) + "/" + *aside : *aside;
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && !entry.is_symlink(error))
      names.push_back(entry.path().filename().string());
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

void SetStepFailure(std::function<int(Step, const std::string& path)> hook) { failureHook = std::move(hook); }

Batch::~Batch() { Discard(); }

bool Batch::Stage(const std::string& path, std::string_view bytes) {
  const bool written = Settled(path) && WriteAndSync(TemporaryOf(path), bytes) && KeepLinkAside(path);
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
  failed |= !written;
  return written;
}

bool Batch::List() {
  if (failed || listed || !NeedsJournal()) return !failed;
  std::string text = std::string(kJournalHead) + "\n";
  for (const std::string& path : paths) text += Relative(journal, path) + "\n";
  text += std::string(kJournalEnd) + "\n";
  // Written in place: a journal cut short lacks its last line and counts as none. One that failed may still
  // be whole on disk, so it is removed as a listed one is (see Discard).
  listed = true;
  if (WriteAndSync(journal, text) && (SyncFolder(FolderOf(journal)) || Fail("write", journal))) return true;
  failed = true;
  return false;
}

bool Batch::Commit() {
  if (paths.empty()) return !std::exchange(failed, false);
  if (!List()) {
    Discard();
    return false;
  }
  size_t renamed = 0;
  std::set<std::string> folders;
  for (; renamed < paths.size() && RenameStep(TemporaryOf(paths[renamed]), paths[renamed]); ++renamed)
    folders.insert(FolderOf(paths[renamed]));
  const bool committed = renamed == paths.size();
  for (const std::string& folder : folders) SyncFolder(folder);
  if (std::exchange(listed, false)) {
    // The journal goes for good before another set can stage files of the same names. Until the set is in
    // place and its journal gone, it waits to be finished, with the new files it still needs.
    if (committed && RemoveStep(journal)) {
      SyncFolder(FolderOf(journal));
    } else {
      unfinished = {journal, {paths.begin() + static_cast<std::ptrdiff_t>(renamed), paths.end()}};
      Log::Error(
          "{} of a save's {} files are not in place yet; they are put there before the next save, or at "
          "the next start",
          paths.size() - renamed, paths.size());
    }
  }
  Discard();
  if (committed) trouble = Trouble::None;
  return committed;
}

void Batch::Discard() {
  // A listed set that is dropped would be finished by the next start: its journal goes first, for good. When
  // it cannot go, the set is finished instead, as one whose rename failed.
  if (std::exchange(listed, false)) {
    if (RemoveStep(journal))
      SyncFolder(FolderOf(journal));
    else if (ListsAWholeSet(journal))
      unfinished = {journal, {paths.begin(), paths.end()}};
  }
  for (const std::string& path : paths) {
    if (!Waits(path)) unlink(TemporaryOf(path).c_str());
  }
  paths.clear();
  failed = false;
}

bool Recover(const std::string& journal) {
  if (unfinished.journal == journal) unfinished = {};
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
  std::set<std::string> folders, waiting;
  int moved = 0;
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
    const Place temporary = Locate(TemporaryOf(path));
    struct stat status {};
    if (temporary.folder == -1) {
      if (errno == ELOOP || errno == ENOTDIR)
        Log::Warning("The journal '{}' names '{}', whose way passes a link or a file; it is left alone",
                     journal, Excerpt(lines[i]));
      continue;
    }
    if (fstatat(temporary.folder, temporary.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(status.st_mode)) {
      Log::Warning("The journal '{}' names '{}', whose new file is not a file; it is left alone", journal,
                   Excerpt(lines[i]));
    } else if (!whole) {
      RemoveStep(TemporaryOf(path));
    } else if (RenameStep(TemporaryOf(path), path)) {
      ++moved;
      folders.insert(FolderOf(path));
    } else {
      waiting.insert(path);
    }
  }
  for (const std::string& folder : folders) SyncFolder(folder);
  if (!waiting.empty() || !RemoveStep(journal)) {
    // Left as it is: nothing is saved before it is finished, and until then its new files are what is read.
    unfinished = {journal, waiting};
    Log::Error(
        "A save that was cut short cannot be finished yet; it is tried again before the next save and "
        "at the next start");
    return true;
  }
  SyncFolder(FolderOf(journal));
  if (whole)
    Log::Warning("A save was cut short after all of it was written; {} of its {} files were put in place now",
                 moved, lines.size() - 2);
  else
    Log::Warning("A save was cut short before all of it was written; the files before it are kept");
  return true;
}

bool Unfinished() { return !unfinished.journal.empty(); }

}  // namespace Engine::Disk

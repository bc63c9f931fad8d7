#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file access that survives a crash or a power cut: a reader finds a file's old content or its new
// content, never a mixture. Failures are logged and reported, not thrown.
namespace Engine::Disk {

bool Exists(const std::string& path);
// Nothing when the file is missing or cannot be read. Only regular files are read: a folder, a pipe or a
// device in a file's place is refused at once, without waiting on it.
std::optional<std::string> Read(const std::string& path);
// Temporary file, fsync, rename. Missing folders are made.
bool Write(const std::string& path, std::string_view bytes);
// Adds to the end of a regular file, made if missing, without fsync: for logs, whose last lines a crash may
// take. Anything else in its place is refused at once. False, with nothing logged, when it cannot be written.
bool Append(const std::string& path, std::string_view bytes);
// True when the file is gone afterwards.
bool Remove(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
// Renames a damaged file, or whatever stands in its place, to a free "NAME.damaged[.N]", where no save will
// overwrite it. The new path, or nothing when it could not be moved.
std::optional<std::string> KeepAside(const std::string& path);
// Names of the files directly in a folder, sorted.
std::vector<std::string> ListFiles(const std::string& folder);

// Whether a relative path from outside stays below the folder it will be joined to: not empty, not absolute,
// and with no "..", backslash or NUL in it.
bool IsContainedPath(std::string_view relative);

// Why files cannot be written: set by a write, fsync or rename that failed, and cleared once a Batch (or a
// Write) goes through again.
enum class Trouble {
  None,
  NoRoom,        // a full disk or quota, or a file size limit
  ReadOnly,      // a file system mounted or remounted read-only
  NoPermission,  // a folder or file that this user may not write
  DiskError,     // anything else, such as an input/output error of a failing disk
};
Trouble WriteTrouble();

// Writes files that belong together. Nothing is replaced until all of them are safely on disk, so a full disk
// leaves the old set whole. What was staged and never committed is removed.
//
// Given a journal, a set of several files is also whole across a crash: the journal lists the set once every
// new file is on disk, before the first rename, and goes once the last rename is; Recover() at the next start
// finishes the renames of a listed set and drops the new files of one that was never listed. The files of
// such a set lie in the journal's folder or below it.
class Batch {
 public:
  explicit Batch(std::string journal = {}) : journal(std::move(journal)) {}
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  ~Batch();

  bool Stage(const std::string& path, std::string_view bytes);
  // Writes the journal of a set of several files, once all are staged: from then on the set is whole for the
  // next start. Commit does it when it has not been done. False, with nothing replaced, if any Stage failed.
  bool List();
  // Renames every staged file into place. False, with nothing replaced, if any Stage failed. True, with
  // nothing written, when nothing was staged.
  bool Commit();
  bool Empty() const { return paths.empty(); }

 private:
  void Discard();
  bool NeedsJournal() const { return !journal.empty() && paths.size() > 1; }

  std::string journal;
  std::vector<std::string> paths;
  bool failed = false;
  bool listed = false;
};

// Completes or undoes the set of an interrupted Batch that kept this journal, before anything reads its
// files. Logs what it did; false when there was nothing to do.
bool Recover(const std::string& journal);

// Each write, fsync, rename and removal that Write and Batch make, as it is about to happen: a test can stop
// the program at each in turn. Null for none.
enum class Step { Write, Sync, Rename, Remove };
void SetStepHook(std::function<void(Step, const std::string& path)> hook);

}  // namespace Engine::Disk

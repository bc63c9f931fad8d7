#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/file_descriptor.h"

// Whole-file access that survives a crash or a power cut: a reader finds a file's old content or its new
// content, never a mixture. Failures are logged and reported, not thrown.
//
// Below the confining folder (the data folder) every file is the game's own, and nothing planted there leads
// a read or a write elsewhere: a path is resolved from that folder one folder at a time, and no link on the
// way or in a file's place is followed. Elsewhere (the game's content) a path is taken as it stands.
namespace Engine::Disk {

// The folder below which no link is followed, absolute and without links itself; empty for none.
void Confine(const std::string& folder);

// Whether something stands at the path; below the confining folder a link counts, whatever it leads to.
bool Exists(const std::string& path);
// Nothing when the file is missing or cannot be read. Only regular files are read: a folder, a pipe or a
// device in a file's place is refused at once, without waiting on it, and so is a link below the confining
// folder, whose reader keeps it aside like any damaged file.
std::optional<std::string> Read(const std::string& path);
// Temporary file, fsync, rename. Missing folders are made.
bool Write(const std::string& path, std::string_view bytes);
// Adds to the end of a regular file, made if missing, without fsync: for logs, whose last lines a crash may
// take. Anything else in its place is refused at once. False, with nothing logged, when it cannot be written.
bool Append(const std::string& path, std::string_view bytes);
// Opens a file that the game holds open to write, such as its lock or its log, with `flags` and O_CREAT.
// A link, a pipe or a folder in its place is moved to a free "NAME.damaged[.N]" (`keptAs`, for the caller to
// log) and a new file is made. Invalid, with errno set, when it cannot be opened.
FileDescriptor OpenOwn(const std::string& path, int flags, std::string& keptAs);
// True when the file is gone afterwards.
bool Remove(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
// Renames a damaged file, or whatever stands in its place, to a free "NAME.damaged[.N]", where no save will
// overwrite it. The new path, or nothing when it could not be moved.
std::optional<std::string> KeepAside(const std::string& path);
// Names of the files directly in a folder, sorted; a link is none.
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
//
// A listed set that cannot be finished, for a rename that fails or a journal that cannot go, stays as it is
// on disk and is finished before anything else is saved: until then every Stage fails, and a Read or Exists
// of one of its files finds the new one. Each later Stage, and the next start, tries again, however often it
// fails.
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
  // Renames every staged file into place. False, with nothing replaced, if any Stage failed, and false when a
  // rename fails, with a listed set left to finish. True, with nothing written, when nothing was staged.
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
// files. Logs what it did; false when there was nothing to do. A set it cannot finish is left as a Batch
// leaves one that it cannot finish.
bool Recover(const std::string& journal);
// Whether a listed set still waits to be finished.
bool Unfinished();

// Each write, fsync, rename and removal that Write, Batch and Recover make, as it is about to happen: a test
// can stop the program at each in turn. Null for none.
enum class Step { Write, Sync, Rename, Remove };
void SetStepHook(std::function<void(Step, const std::string& path)> hook);
// The same, for a test to make a step fail as the system would: the hook answers the error (an errno value),
// or 0 to let the step go on.
void SetStepFailure(std::function<int(Step, const std::string& path)> hook);

}  // namespace Engine::Disk

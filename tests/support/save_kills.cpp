/*
 * Runs a save again and again in forked children, each disturbed at another disk step, and
 * compares what is left in the folder with the files before and after an undisturbed save. The
 * children are what makes this repeatable: a save changes the child's memory and not the parent's,
 * so the next child has the same unsaved changes to write. The parent does the recovery, reads the
 * folder and puts it back before the next round. Disk hooks set in a child end with it, but those
 * set in the parent have to be taken off again.
 */
#include "support/save_kills.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

// Goes by the file name alone, so these names are left out in subfolders too.
bool IsSaved(const fs::path& relative) {
  const std::string name = relative.filename().string();
  return name != "qavo.log" && name != "qavo.log.old" && name != "lock" && name != "saving.journal" &&
         relative.extension() != ".tmp";
}

// Names the state of each file in `left`. A file that is missing from `left` gets no entry, so a
// mixture may show an empty list.
std::string Differences(const FileSet& left, const FileSet& before, const FileSet& after) {
  std::string text;
  for (const auto& [path, bytes] : left) {
    const bool old = before.contains(path) && before.at(path) == bytes;
    const bool fresh = after.contains(path) && after.at(path) == bytes;
    text += fmt::format(" {}:{}", path, old && fresh ? "same" : old ? "old" : fresh ? "new" : "neither");
  }
  return text;
}

}  // namespace

// Keys are paths relative to the folder, so that sets taken at different times compare equal. A
// folder that cannot be opened gives an empty set.
FileSet SavedFiles(const std::string& folder) {
  FileSet files;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
    const fs::path relative = fs::relative(entry.path(), folder);
    if (!entry.is_regular_file() || !IsSaved(relative)) continue;
    std::ifstream stream(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    files[relative.string()] = bytes.str();
  }
  return files;
}

// Works on the files that SavedFiles sees: a journal or temporary file stays, so recovery has to
// come before this.
void PutBack(const std::string& folder, const FileSet& files) {
  for (const auto& [path, bytes] : SavedFiles(folder)) {
    if (!files.contains(path)) fs::remove(fs::path(folder) / path);
  }
  for (const auto& [path, bytes] : files) std::ofstream(fs::path(folder) / path, std::ios::binary) << bytes;
}

// The child reports its count through a pipe. Answers -2 when there is no pipe, and then no child
// is started.
int SaveInChild(const std::function<void()>& save, int step) {
  int report[2];
  if (pipe(report) != 0) return -2;
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    int count = 0;
    // SIGKILL cannot be caught, so no destructor or flush tidies up. The count starts at 1, which
    // is why step 0 kills nothing.
    Engine::Disk::SetStepHook([&](Engine::Disk::Step, const std::string&) {
      if (++count == step) raise(SIGKILL);
    });
    save();
    [[maybe_unused]] const ssize_t written = write(report[1], &count, sizeof count);
    _exit(0);
  }
  // With the parent's writing end open, the read below would wait for ever on a child that was
  // killed before it reported.
  close(report[1]);
  int count = -1;
  if (read(report[0], &count, sizeof count) != sizeof count) count = -1;
  close(report[0]);
  waitpid(child, nullptr, 0);
  return count;
}

FileSet ReadAsAStart(const std::string& folder, const FileSet& names) {
  FileSet files;
  for (const auto& [path, bytes] : names) {
    if (std::optional<std::string> read = Engine::Disk::Read(folder + "/" + path))
      files[path] = std::move(*read);
  }
  return files;
}

// The first child runs undisturbed, to count the steps and to show what the new set looks like.
KillReport KillAtEachStep(const std::string& folder, const std::function<void()>& save) {
  KillReport report;
  const FileSet before = SavedFiles(folder);
  report.steps = SaveInChild(save);
  const FileSet after = SavedFiles(folder);
  for (const auto& [path, bytes] : after)
    report.changedFiles += !before.contains(path) || before.at(path) != bytes;
  PutBack(folder, before);
  for (int step = 1; step <= report.steps; ++step) {
    // A save that finishes has fewer steps than the first one took, so this step was not tested.
    if (SaveInChild(save, step) != -1) report.mixtures.push_back(fmt::format("step {}: not killed", step));
    Engine::Disk::Recover(Engine::DataFolder::JournalPath());
    const FileSet left = SavedFiles(folder);
    if (left != before && left != after)
      report.mixtures.push_back(fmt::format("step {}:{}", step, Differences(left, before, after)));
    PutBack(folder, before);
  }
  return report;
}

namespace {

using Engine::Disk::Step;

// Picked by step % 3: step 1 gets ENOSPC, step 2 EACCES, step 3 EIO.
constexpr int kErrors[] = {EIO, ENOSPC, EACCES};

// Runs `save` in a child whose disk fails at its `step`-th step with `error`, once or from then on; a child
// that was told to `saveAgain` then saves once more on a sound disk. False when the child did not end well.
bool FailInChild(const std::function<void()>& save, int step, int error, bool keeps, bool saveAgain) {
  const pid_t child = fork();
  if (child == 0) {
    int count = 0;
    // For step 3, the third step alone fails, or with `keeps` the third and all after it.
    Engine::Disk::SetStepFailure([&](Step, const std::string&) {
      ++count;
      return count == step || (keeps && count > step) ? error : 0;
    });
    save();
    Engine::Disk::SetStepFailure(nullptr);
    if (saveAgain) save();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Fails the `rename`-th rename from now on, or every one for 0.
void FailRenames(int rename, int error) {
  // The count lives in the lambda, so each call of FailRenames starts from 0. Steps other than
  // renames pass and are not counted.
  Engine::Disk::SetStepFailure([rename, error, count = 0](Step step, const std::string&) mutable {
    return step == Step::Rename && (rename == 0 || ++count == rename) ? error : 0;
  });
}

}  // namespace

KillReport FailAtEachStep(const std::string& folder, const std::function<void()>& save) {
  KillReport report;
  const FileSet before = SavedFiles(folder);
  report.steps = SaveInChild(save);
  const FileSet after = SavedFiles(folder);
  // The paths of both sets, since a start may find either. ReadAsAStart uses the names and not the
  // bytes.
  FileSet names = before;
  names.insert(after.begin(), after.end());
  for (const auto& [path, bytes] : after)
    report.changedFiles += !before.contains(path) || before.at(path) != bytes;
  PutBack(folder, before);
  const std::string journal = Engine::DataFolder::JournalPath();
  const auto whole = [&](const FileSet& left) { return left == before || left == after; };
  for (int step = 1; step <= report.steps; ++step) {
    const int error = kErrors[step % std::size(kErrors)];
    const std::string at = fmt::format("step {}, {}", step, std::strerror(error));
    if (!FailInChild(save, step, error, false, true)) report.mixtures.push_back(at + ": the child failed");
    Engine::Disk::Recover(journal);
    if (const FileSet left = SavedFiles(folder); left != after)
      report.mixtures.push_back(fmt::format("{}, saved again:{}", at, Differences(left, before, after)));
    PutBack(folder, before);

    // A start on a disk that still fails: at every rename of its recovery, then at each one alone.
    for (int rename = 0; rename <= 8; ++rename) {
      if (!FailInChild(save, step, error, true, false)) report.mixtures.push_back(at + ": the child failed");
      // Without a journal there is nothing to recover, so the folder must be whole as it is, and
      // failing further renames would test nothing new.
      if (!Engine::Disk::Exists(journal)) {
        if (const FileSet left = SavedFiles(folder); !whole(left))
          report.mixtures.push_back(fmt::format("{}, unlisted:{}", at, Differences(left, before, after)));
        PutBack(folder, before);
        break;
      }
      FailRenames(rename, error);
      Engine::Disk::Recover(journal);
      // Read while renames still fail, as a start would whose recovery has just failed.
      const FileSet read = ReadAsAStart(folder, names);
      Engine::Disk::SetStepFailure(nullptr);
      const bool stuck = Engine::Disk::Unfinished();
      Engine::Disk::Recover(journal);
      const FileSet left = SavedFiles(folder);
      // Being whole is not enough: a start that read the old set must not be followed by one that
      // finds the new set, or the reverse.
      if (!whole(read) || left != read)
        report.mixtures.push_back(fmt::format("{}, rename {} of the start failing:{} then{}", at, rename,
                                              Differences(read, before, after),
                                              Differences(left, before, after)));
      PutBack(folder, before);
      // If the recovery makes 2 renames, failing the third changes nothing and it finishes, so the
      // loop ends at 3. Round 0 fails them all and does not count the renames, so it goes on.
      if (!stuck && rename > 0) break;  // no rename of the recovery was left to fail
    }
  }
  return report;
}

}  // namespace Testing

#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// Kills a save at each of its disk steps in turn and looks at what the next start finds.
namespace Testing {

// What a start reads of a data folder, by path below it: every file but the log, the lock, the journal of a
// save and the temporary files of one.
using FileSet = std::map<std::string, std::string>;
FileSet SavedFiles(const std::string& folder);
// Puts the folder back to `files`: rewrites what differs and removes what was added.
void PutBack(const std::string& folder, const FileSet& files);

// Runs `save` in a child process, which is killed just before its `step`-th write, fsync, rename or removal
// (counting from 1; 0 for never). Answers how many steps it took when it finished, or -1 when it was killed.
int SaveInChild(const std::function<void()>& save, int step = 0);
// What a start reads of the files of `names`: through the disk layer, which reads a set that waits to be
// finished as finished. A file that is missing is left out.
FileSet ReadAsAStart(const std::string& folder, const FileSet& names);

struct KillReport {
  int steps = 0;                      // of the whole save
  size_t changedFiles = 0;            // that the whole save changed
  std::vector<std::string> mixtures;  // one line for each kill that left neither the old set nor the new one
};

// The folder is as the last save left it, and the game in memory has changes that `save` writes. Every kill
// is followed by the recovery that a start makes, and then the folder is put back.
KillReport KillAtEachStep(const std::string& folder, const std::function<void()>& save);

// The same with a disk that answers an error (EIO, ENOSPC or EACCES in turn) in place of each kill. In one
// child the error comes once, and the save after it, on a sound disk, must leave the new set. In another the
// disk keeps failing: then a start whose recovery fails at one of its renames, and every rename in turn, must
// read one whole set, and the start after that, on a sound disk, must leave that same set.
KillReport FailAtEachStep(const std::string& folder, const std::function<void()>& save);

}  // namespace Testing

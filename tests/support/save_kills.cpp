#include "support/save_kills.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

bool IsSaved(const fs::path& relative) {
  const std::string name = relative.filename().string();
  return name != "qavo.log" && name != "qavo.log.old" && name != "lock" && name != "saving.journal" &&
         relative.extension() != ".tmp";
}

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

void PutBack(const std::string& folder, const FileSet& files) {
  for (const auto& [path, bytes] : SavedFiles(folder)) {
    if (!files.contains(path)) fs::remove(fs::path(folder) / path);
  }
  for (const auto& [path, bytes] : files) std::ofstream(fs::path(folder) / path, std::ios::binary) << bytes;
}

int SaveInChild(const std::function<void()>& save, int step) {
  int report[2];
  if (pipe(report) != 0) return -2;
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    int count = 0;
    Engine::Disk::SetStepHook([&](Engine::Disk::Step, const std::string&) {
      if (++count == step) raise(SIGKILL);
    });
    save();
    [[maybe_unused]] const ssize_t written = write(report[1], &count, sizeof count);
    _exit(0);
  }
  close(report[1]);
  int count = -1;
  if (read(report[0], &count, sizeof count) != sizeof count) count = -1;
  close(report[0]);
  waitpid(child, nullptr, 0);
  return count;
}

KillReport KillAtEachStep(const std::string& folder, const std::function<void()>& save) {
  KillReport report;
  const FileSet before = SavedFiles(folder);
  report.steps = SaveInChild(save);
  const FileSet after = SavedFiles(folder);
  for (const auto& [path, bytes] : after)
    report.changedFiles += !before.contains(path) || before.at(path) != bytes;
  PutBack(folder, before);
  for (int step = 1; step <= report.steps; ++step) {
    if (SaveInChild(save, step) != -1) report.mixtures.push_back(fmt::format("step {}: not killed", step));
    Engine::Disk::Recover(Engine::DataFolder::JournalPath());
    const FileSet left = SavedFiles(folder);
    if (left != before && left != after)
      report.mixtures.push_back(fmt::format("step {}:{}", step, Differences(left, before, after)));
    PutBack(folder, before);
  }
  return report;
}

}  // namespace Testing

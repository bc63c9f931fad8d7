#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/game.h"
#include "drive/driver.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"

namespace Qavo {
namespace {

// The log's first line tells where it is kept, and names the very file.
TEST(Log, NamesTheFileItIsWrittenTo) {
  Drive::Driver driver(BuiltGames().front());
  driver.Frames(2);
  const std::string log = Disk::Read(DataFolder::PathOf("qavo.log")).value_or("");
  const std::string_view kNamed = " fullPath: ";
  const size_t named = log.find(kNamed);
  ASSERT_NE(named, std::string::npos) << log.substr(0, 500);
  EXPECT_LT(named, log.find('\n'));
  const size_t start = named + kNamed.size();
  const std::filesystem::path path = log.substr(start, log.find('\n', start) - start);
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_TRUE(std::filesystem::equivalent(path, DataFolder::PathOf("qavo.log"))) << path;
}

// A terminal that takes no more lines, as once the one that started the game has closed, costs only those
// lines: the game plays, and saves as it quits, with nothing failing.
TEST(Log, ATerminalThatFailsStopsNothing) {
  const int terminal = dup(STDERR_FILENO);
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  dup2(full, STDERR_FILENO);
  const int faults = Log::FaultCount();
  {
    Drive::Driver driver(BuiltGames().front(), {.verbose = true});
    driver.Frames(30);
  }
  dup2(terminal, STDERR_FILENO);
  close(full);
  close(terminal);
  EXPECT_EQ(Log::FaultCount(), faults);
}

}  // namespace
}  // namespace Qavo

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Qavo

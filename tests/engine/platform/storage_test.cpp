#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>

#include <filesystem>

#include "engine/platform/credential_store.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"
#include "engine/platform/file_descriptor.h"
#include "engine/platform/log_file.h"
#include "engine/platform/settings_store.h"

namespace Engine {
namespace {

using Names = std::vector<std::string>;

class Storage : public testing::Test {
 protected:
  void TearDown() override {
    DataFolder::Close();
    std::filesystem::remove_all(folder);
  }

  const std::string folder = testing::TempDir() + "qavo-storage-" + std::to_string(getpid());
};

TEST_F(Storage, ABatchReplacesAllOfItsFilesOrNone) {
  ASSERT_TRUE(Disk::Write(folder + "/gold", "old"));
  Disk::Batch batch;
  EXPECT_TRUE(batch.Stage(folder + "/gold", "new"));
  EXPECT_FALSE(batch.Stage(folder + "/gold/below-a-file", "new"));
  EXPECT_FALSE(batch.Commit());
  EXPECT_EQ(Disk::Read(folder + "/gold"), "old");
  EXPECT_EQ(Disk::ListFiles(folder), Names{"gold"});

  batch.Stage(folder + "/gold", "new");
  batch.Stage(folder + "/ships", "new");
  EXPECT_EQ(Disk::Read(folder + "/gold"), "old");
  EXPECT_TRUE(batch.Commit());
  EXPECT_EQ(Disk::Read(folder + "/gold"), "new");
  EXPECT_EQ(Disk::ListFiles(folder), (Names{"gold", "ships"}));
}

TEST_F(Storage, PathsFromOutsideCannotClimb) {
  for (const char* path : {"", "/etc", "..", "../x", "a/../../x", "a/..", "a\\b"})
    EXPECT_FALSE(Disk::IsContainedPath(path)) << path;
  for (const char* path : {"a", "a/b.json", "a..b", "..a/b"})
    EXPECT_TRUE(Disk::IsContainedPath(path)) << path;
}

TEST_F(Storage, TheDataFolderHasOneUserAtATime) {
  DataFolder::Open(folder);
  const FileDescriptor other(open((folder + "/lock").c_str(), O_RDWR));
  EXPECT_NE(flock(other.id, LOCK_EX | LOCK_NB), 0);
  DataFolder::Close();
  ASSERT_EQ(flock(other.id, LOCK_EX | LOCK_NB), 0);
  EXPECT_THROW(DataFolder::Open(folder), std::runtime_error);
}

TEST_F(Storage, SettingsKeepTheirValueAndKindAcrossRuns) {
  DataFolder::Open(folder);
  SettingsStore::SetInt("count", -3);
  SettingsStore::SetFloat("whole", 2);
  SettingsStore::SetFloat("third", 1.0f / 3);
  SettingsStore::SetString("name", "Ёж \"1\"");
  DataFolder::Close();
  EXPECT_FALSE(SettingsStore::Has("count"));

  DataFolder::Open(folder);
  EXPECT_EQ(SettingsStore::GetInt("count"), -3);
  EXPECT_EQ(SettingsStore::GetFloat("whole"), 2);
  EXPECT_EQ(SettingsStore::GetInt("whole", 7), 7);
  EXPECT_EQ(SettingsStore::GetFloat("third"), 1.0f / 3);
  EXPECT_EQ(SettingsStore::GetString("name"), "Ёж \"1\"");

  SettingsStore::DeleteAll();
  DataFolder::Open(folder);
  EXPECT_FALSE(SettingsStore::Has("count"));
}

TEST_F(Storage, DamagedSettingsAreSetAsideNotOverwritten) {
  Disk::Write(folder + "/settings.json", "{\"count\": ");
  DataFolder::Open(folder);
  SettingsStore::SetInt("count", 1);
  EXPECT_TRUE(SettingsStore::Save());
  EXPECT_EQ(Disk::Read(folder + "/settings.json.damaged"), "{\"count\": ");
}

TEST_F(Storage, TheLogKeepsTheNewestLinesWithinItsLimit) {
  std::filesystem::create_directories(folder);
  LogFile log(folder + "/log", 10);
  for (const char* line : {"one", "two", "three", "four", "five"}) log.Write(line);
  EXPECT_EQ(Disk::Read(folder + "/log.old"), "three\n");
  EXPECT_EQ(Disk::Read(folder + "/log"), "four\nfive\n");
}

TEST_F(Storage, WithoutAKeyringAPasswordIsHeldInMemoryOnly) {
  DataFolder::Open(folder);
  EXPECT_FALSE(CredentialStore::Store("pilot", "secret"));
  EXPECT_EQ(CredentialStore::Find("pilot"), "secret");
  SettingsStore::Save();
  EXPECT_EQ(Disk::ListFiles(folder), Names{"lock"});
  CredentialStore::Forget("pilot");
  EXPECT_EQ(CredentialStore::Find("pilot"), std::nullopt);
}

}  // namespace
}  // namespace Engine

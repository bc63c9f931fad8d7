/*
 * Checks how game data is kept on disk and what happens when the disk or the content of a file is
 * at fault. Files maps each reference type to a path in the data folder, and it moves a damaged
 * file aside before anything is written in its place. JsonParcer does the same kind of work for
 * settings files, and Saves keeps single values in the settings store. The tests often go past
 * these classes to the disk itself, both to plant damage and to see what was really written.
 */
#include "core/files/files.h"

#include <filesystem>

#include "core/files/extract.h"
#include "core/files/json_helper.h"
#include "core/files/json_parcer.h"
#include "core/files/saves.h"
#include "core/settings/clamper.h"
#include "engine/platform/disk.h"
#include "engine/platform/settings_store.h"
#include "support/core_fixture.h"
#include "support/unwritable.h"

namespace Qavo {
namespace {

using namespace Testing;
using enum ReferenceType;

// Reads the disk directly, past anything that Files may hold in memory. A file that cannot be read
// gives "(none)", so a comparison fails with a readable text.
std::string Content(const std::string& file) {
  return Disk::Read(DataFolder::PathOf(file)).value_or("(none)");
}

class FilesTest : public CoreTest {
 protected:
  // Only Longs and Bools get a path, which leaves Quests as an example of a type without a file.
  Files* files = FromJson(R"({"Files": {"settings": [
      {"path": "longs.json", "referenceType": "Longs"}, {"path": "bools.json", "referenceType": "Bools"}]}})")
                     ->GetComponent<Files>();
  const Json one = Json::Object({{"n", 1}});
  const Json two = Json::Object({{"n", 2}});
};

TEST_F(FilesTest, NumbersKeepTheirKindThroughAFile) {
  ASSERT_TRUE(
      files->PutIntoFile(Longs, Json::Object({{"z", 3}, {"d", 3.0}, {"t", "3"}, {"e", Json::Array()}})));
  EXPECT_EQ(Content("longs.json"), "{\n  \"z\": 3,\n  \"d\": 3.0,\n  \"t\": \"3\",\n  \"e\": []\n}");

  const Json& read = files->GetFromFile(Longs);
  EXPECT_EQ(Extract<int64_t>(read, "z"), 3);
  EXPECT_EQ(Extract<double>(read, "d"), 3);
  EXPECT_TRUE(log.lines.empty());
  // There is no conversion between number kinds: the whole number 3 asked for as a double gives 0
  // and an error. A missing key only warns.
  EXPECT_EQ(Extract<double>(read, "z"), 0);
  EXPECT_TRUE(log.Has("Error: Can't convert 'z' to format"));
  EXPECT_EQ(Extract<std::string>(read, "q"), "");
  EXPECT_TRUE(log.Has("Warning: Key was not found 'q'"));
  EXPECT_FALSE(Extract<bool>(Json(), "q"));
  EXPECT_TRUE(log.Has("Error: Dictionary is null! 'q'"));
  // Enum names are matched without regard to case.
  EXPECT_EQ(Extract<ReferenceType>(Json::Object({{"k", "lOOtbox"}}), "k"), LootBox);
}

TEST_F(FilesTest, MissingFilesAndEntriesAreReported) {
  // Asking whether a file exists logs nothing; only trying to read a missing one does.
  EXPECT_FALSE(files->Exists(FileType::Profile));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(files->GetFromFile(Longs).IsNull());
  EXPECT_TRUE(log.Has("longs.json' is not found!"));
  // A collection without a file would never be saved, so it is a fault of the content.
  EXPECT_FALSE(files->PutIntoFile(Quests, one));
  EXPECT_TRUE(log.Has("Fault: File ref type 'Quests' does not exist!"));
  EXPECT_TRUE(files->GetFromFile(Quests).IsNull());
  EXPECT_TRUE(log.Has("Fault: File ref type 'Quests' does not exist! Add it to Files prefab!"));
  EXPECT_FALSE(files->PutIntoFile(FileType::Localization, one));
  EXPECT_TRUE(log.Has("Fault: File 'Localization' does not exist!"));
  log.lines.clear();

  files->PutIntoFile(Longs, one);
  files->Clear();
  EXPECT_FALSE(files->Exists(Longs));
  // Clear removes the file, but Files still answers with the content that was last put.
  EXPECT_EQ(files->GetFromFile(Longs), one);
}

// However large the damage, the log quotes no more than a short piece of it.
TEST_F(FilesTest, EveryDamagedFileIsKeptAsideUnderANameOfItsOwn) {
  // About a million characters, so a message that quoted the whole key would break the 500
  // character limit below.
  const std::string longKey(1 << 20, 'k');
  int number = 0;
  // Covers an empty file, text that breaks off, a list at the top, a byte that is not UTF-8 and
  // repeated keys. The balanced run of 100000 brackets is well-formed but still counts as damaged,
  // because nesting that deep is refused.
  for (const std::string& damaged :
       {std::string(), std::string("{\"items\": [{"), std::string("[1, 2]"), std::string("{\"a\": \"\xff\"}"),
        std::string("{\"a\": 1, \"a\": 2}"), "{\"a\":" + std::string(100000, '['),
        "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
        "{\"" + longKey + "\": 1, \"" + longKey + "\": 2}", "{\"items\": \"" + longKey + "\n"}) {
    Disk::Write(DataFolder::PathOf("longs.json"), damaged);
    EXPECT_TRUE(files->GetFromFile(Longs).IsNull());
    EXPECT_TRUE(files->PutIntoFile(Longs, one));
    ++number;
    // The first copy has no number and the next ones count from 2: ".damaged", ".damaged.2",
    // ".damaged.3". No earlier copy is overwritten.
    EXPECT_EQ(Content(number == 1 ? "longs.json.damaged" : fmt::format("longs.json.damaged.{}", number)),
              damaged);
    EXPECT_EQ(log.Count("longs.json' is damaged"), number);
  }
  for (const std::string& line : log.lines) EXPECT_LT(line.size(), 500u) << line.substr(0, 500);
}

// A damaged file that cannot be moved aside yet stays as it is. Once it can be, the next save moves it and
// writes what the game holds, never the nothing that was read.
TEST_F(FilesTest, ADamagedFileThatCouldNotBeMovedIsMovedAtTheNextSave) {
  const std::string damaged = "{\"n\": ";
  for (const bool together : {false, true}) {
    SCOPED_TRACE(together ? "with other files" : "alone");
    const auto save = [&] {
      return together ? files->PutIntoFiles({{Longs, one}, {Bools, two}}) : files->PutIntoFile(Longs, one);
    };
    Disk::Write(DataFolder::PathOf("longs.json"), damaged);
    {
      // Locks the folder for this block only; the save after it needs the folder writable again.
      const Unwritable locked(DataFolder::Path());
      if (!locked.Works()) GTEST_SKIP() << "no folder is read-only to root";
      EXPECT_TRUE(files->GetFromFile(Longs).IsNull());
      // The save has to fail here, as writing would destroy the only copy of the damaged text.
      EXPECT_FALSE(save());
    }
    EXPECT_EQ(Content("longs.json"), damaged);
    EXPECT_TRUE(save());
    EXPECT_EQ(Content("longs.json.damaged"), damaged);
    EXPECT_EQ(files->GetFromFile(Longs).Dump(), one.Dump());
    EXPECT_FALSE(Disk::Exists(DataFolder::PathOf("longs.json.damaged.2")));
    // Frees the name, so that the second round also starts at ".damaged".
    Disk::Remove(DataFolder::PathOf("longs.json.damaged"));
  }
}

TEST_F(FilesTest, AFailedWriteReplacesNoFileOfThePass) {
  ASSERT_TRUE(files->PutIntoFiles({{Longs, one}, {Bools, one}}));
  // New content goes to a ".tmp" file first, so a folder of that name makes the write of Bools
  // fail. Longs comes earlier in the pass and still keeps its old content, so no file is replaced
  // until all are written.
  const std::string obstacle = DataFolder::PathOf("bools.json.tmp");
  std::filesystem::create_directory(obstacle);
  EXPECT_FALSE(files->PutIntoFiles({{Longs, two}, {Bools, two}}));
  EXPECT_EQ(log.Count("Error"), 1);
  EXPECT_EQ(files->GetFromFile(Longs), one);
  EXPECT_EQ(files->GetFromFile(Bools), one);

  std::filesystem::remove(obstacle);
  EXPECT_TRUE(files->PutIntoFiles({{Longs, two}, {Bools, two}}));
  EXPECT_EQ(files->GetFromFile(Bools), two);
}

// A link in a file's place, whether it leads to a file, nowhere (a drive that is not mounted) or round in a
// loop, is not a missing file to start afresh over: it is kept aside and named, and what it leads to is never
// read or written.
TEST_F(FilesTest, ALinkInAFilesPlaceIsKeptAsideNotTakenForAMissingFile) {
  namespace fs = std::filesystem;
  const std::string file = DataFolder::PathOf("longs.json"), outside = DataFolder::Path() + "-outside";
  fs::create_directories(outside);
  ASSERT_TRUE(Disk::Write(outside + "/longs.json", R"({"n": 5})"));
  int number = 0;
  for (const std::string& target : {outside + "/longs.json", outside + "/unmounted/longs.json", file}) {
    SCOPED_TRACE(target);
    fs::create_symlink(target, file);
    // A link counts as existing even when it leads nowhere, so it is not mistaken for a first
    // start.
    EXPECT_TRUE(files->Exists(Longs));
    EXPECT_TRUE(files->GetFromFile(Longs).IsNull());
    EXPECT_EQ(log.Count("longs.json': it is a link, not a file"), ++number);
    const std::string aside = file + (number == 1 ? ".damaged" : fmt::format(".damaged.{}", number));
    EXPECT_TRUE(log.Has(fmt::format("It is kept as '{}'", aside)));
    // The link itself is moved, not the file it leads to.
    EXPECT_TRUE(fs::is_symlink(aside));
    EXPECT_TRUE(files->PutIntoFile(Longs, one));
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(files->GetFromFile(Longs), one);
    // Clears the place, since the next round could not create its link over an existing file.
    fs::remove(file);
  }
  EXPECT_EQ(Disk::Read(outside + "/longs.json"), R"({"n": 5})");
  fs::remove_all(outside);
}

TEST_F(FilesTest, GetByKeysStopsAtTheMissingKey) {
  const Json tree = JsonHelper::FromJSON(R"({"a": {"b": {"on": true}, "n": 1.5}})");
  // The walk stops at "x" and returns the last value it reached, the content of "a". The log gives
  // the path up to and including the key that failed.
  EXPECT_EQ(JsonHelper::GetString(JsonHelper::GetByKeys(tree, {"a", "x"})), "b: on: True; ; n: 1.5; ");
  EXPECT_TRUE(log.Has("Key not found: 'a -> x -> '"));
}

// The pair of methods that JsonParcer needs from a settings type.
struct Gun {
  Json Serialize() const { return Json::Object({{"damage", damage.Serialize()}}); }
  void Deserealize(const Json& dictionary) { damage = Clamper(dictionary["damage"]); }

  Clamper damage;
};

TEST_F(FilesTest, SettingsFilesStayInTheirFolder) {
  auto* parcer = Add<JsonParcer>();
  EXPECT_EQ(parcer->GetData<Gun>(AssetBundleType::Weapons, "rifle"), nullptr);
  ASSERT_TRUE(parcer->SaveData(Gun{{1, 2.5f, 4}}, AssetBundleType::Weapons, "rifle"));
  EXPECT_EQ(Content("assetbundles/Weapons/json/weapons/rifle.json"),
            R"({"damage":{"min":1.0,"current":2.5,"max":4.0,"relax":0.0}})");
  EXPECT_EQ(parcer->GetData<Gun>(AssetBundleType::Weapons, "rifle")->damage, Clamper(1, 2.5f, 4));
  int steps = 0;  // the same settings again, as every start writes them, reach no disk
  Disk::SetStepHook([&](Disk::Step, const std::string&) { ++steps; });
  EXPECT_TRUE(parcer->SaveData(Gun{{1, 2.5f, 4}}, AssetBundleType::Weapons, "rifle"));
  // The hook refers to a local counter, so it must be gone before the test returns.
  Disk::SetStepHook(nullptr);
  EXPECT_EQ(steps, 0);

  // The settings lie four folders deep, in assetbundles/Weapons/json/weapons, so four steps up
  // would reach longs.json in the data folder itself. The save is refused and no such file
  // appears.
  EXPECT_FALSE(parcer->SaveData(Gun{}, AssetBundleType::Weapons, "../../../../longs"));
  EXPECT_FALSE(files->Exists(Longs));
}

TEST_F(FilesTest, StoreKeysAreChainedAndTheFirstFallbackCounts) {
  EXPECT_EQ(Saves::Get(SaveKey::Credits, 0), 0);
  // The first call fixed the value at its fallback of 0, so the 5 given here is ignored.
  EXPECT_EQ(Saves::Get(SaveKey::Credits, 5), 0);
  Saves::Set(SaveKey::Credits, 7);
  Saves::Set(SaveKey::Login, "Ann");
  EXPECT_EQ(SettingsStore::GetInt("_Credits"), 7);
  EXPECT_EQ(Saves::Get(SaveKey::Login, "Player"), "Ann");

  // Builds a chained key: the id becomes part of the name and the inner value is what gets stored.
  // An id of 3 gives "_ItemOption_3_OptionValue".
  const auto option = [](float id, float value) {
    return SaveFloat(SaveKey::ItemOption, id).SetDepth(SaveFloat(SaveKey::OptionValue, value));
  };
  option(3, 0.5f).Save();
  // Drops the remembered values, so the reads below have to come from the store. Option 3 is found
  // there and ignores its fallback of 9; option 4 is not and takes it.
  Saves::Forget();
  EXPECT_EQ(SettingsStore::GetFloat("_ItemOption_3_OptionValue"), 0.5f);
  EXPECT_EQ(option(3, 9).Load<float>(), 0.5f);
  EXPECT_EQ(option(4, 9).Load<float>(), 9);

  JSONSaves written, read;
  // Uses 0.25 where the store has 0.5, so the value read back must come from the JSON save and not
  // from the single key.
  written.AddParameter(option(3, 0.25f));
  written.Save();
  read.Load();
  ASSERT_TRUE(read.Contains("_ItemOption_3_OptionValue"));
  EXPECT_EQ(read.TryGetValue("_ItemOption_3_OptionValue")->Value(), SaveValue(0.25f));
}

}  // namespace
}  // namespace Qavo

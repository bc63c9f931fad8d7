#include "core/data/profile_base.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"
#include "engine/platform/settings_store.h"
#include "games/merge/harbour.h"
#include "support/save_kills.h"

namespace Qavo::Merge {
namespace {

using Saves = Harbour;

void Save() { Instance<ProfileBase>()->SaveImmediate(); }

// A ship laid on the board and the gold it paid, in two files, with a setting beside them.
TEST_F(Saves, AKillAtAnyStepOfASaveLeavesAllOfItOrNone) {
  Lay({0});
  Resource("gold").Set(500);
  Save();
  const auto buy = [] {
    Cell(0).SetUnit(Unit(2).referenceId, UnitAction::BoughtFast);
    Resource("gold").Set(300);
    SettingsStore::SetInt("_bought", 1);
  };
  buy();

  const Testing::KillReport report = Testing::KillAtEachStep(game.options.data, Save);
  RecordProperty("steps", report.steps);
  RecordProperty("files", static_cast<int>(report.changedFiles));
  EXPECT_GE(report.changedFiles, 3u);
  EXPECT_GE(report.steps, 12);
  EXPECT_TRUE(report.mixtures.empty()) << testing::PrintToString(report.mixtures);
  // A disk that answers an error at any step, once or for a while, and through the start after.
  const Testing::KillReport failures = Testing::FailAtEachStep(game.options.data, Save);
  EXPECT_EQ(failures.steps, report.steps);
  EXPECT_TRUE(failures.mixtures.empty()) << testing::PrintToString(failures.mixtures);

  // Killed before its last rename; the start after it cannot rename anything, nor can its first save. That
  // start plays the whole new save, and so does the one after it, once the disk heals.
  const Testing::FileSet before = Testing::SavedFiles(game.options.data);
  Testing::SaveInChild(Save, report.steps - 3);
  ASSERT_TRUE(Disk::Exists(DataFolder::JournalPath()));
  Disk::SetStepFailure(
      [](Disk::Step step, const std::string&) { return step == Disk::Step::Rename ? EIO : 0; });
  for (const bool heals : {false, true}) {
    SCOPED_TRACE(heals ? "healed" : "failing");
    game.Run("kill\nuntil visible Board");
    EXPECT_EQ(LevelIn(Cell(0)), 2);
    EXPECT_EQ(Resource("gold").value, 300);
    EXPECT_EQ(SettingsStore::GetInt("_bought"), 1);
    SettingsStore::SetInt("_later", 1);
    Save();
    EXPECT_EQ(Disk::Unfinished(), !heals);
    Disk::SetStepFailure(nullptr);
  }
  Testing::PutBack(game.options.data, before);
  game.Run("kill\nuntil visible Board");
  buy();

  for (const int step : {2, report.steps - 2}) {
    SCOPED_TRACE(step);
    Testing::SaveInChild(Save, step);
    game.Run("kill\nuntil visible Board");
    const bool bought = LevelIn(Cell(0)) == 2;
    EXPECT_EQ(Resource("gold").value, bought ? 300 : 500);
    EXPECT_EQ(SettingsStore::GetInt("_bought"), bought ? 1 : 0);
    EXPECT_EQ(bought, step > 2);
    if (bought) break;
    buy();
  }
}

}  // namespace
}  // namespace Qavo::Merge

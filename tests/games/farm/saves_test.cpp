#include "core/data/profile_base.h"
#include "engine/platform/settings_store.h"
#include "games/farm/farm_fixture.h"
#include "support/save_kills.h"

namespace Qavo::Farm {
namespace {

void Save() { Instance<ProfileBase>()->SaveImmediate(); }

// Seeds bought on a sown bed change the bed and the gold, in two files, and a setting changes beside them.
TEST_F(FarmTest, AKillAtAnyStepOfASaveLeavesAllOfItOrNone) {
  Carrots(3);
  Player::Gold()->Set(1000);
  Save();
  const auto buy = [] {
    Slot(0).AddSeeds(2, Payer());
    SettingsStore::SetInt("_bought", 1);
  };
  buy();
  const double spent = 1000 - Player::Gold()->value;
  ASSERT_GT(spent, 0);

  const Testing::KillReport report = Testing::KillAtEachStep(game.options.data, Save);
  RecordProperty("steps", report.steps);
  RecordProperty("files", static_cast<int>(report.changedFiles));
  EXPECT_GE(report.changedFiles, 3u);
  EXPECT_GE(report.steps, 12) << "each file is written and synced, the set is listed, and each is renamed";
  EXPECT_TRUE(report.mixtures.empty()) << testing::PrintToString(report.mixtures);
  // A disk that answers an error at any step, once or for a while, and through the start after.
  const Testing::KillReport failures = Testing::FailAtEachStep(game.options.data, Save);
  EXPECT_EQ(failures.steps, report.steps);
  EXPECT_TRUE(failures.mixtures.empty()) << testing::PrintToString(failures.mixtures);

  // What a start reads: the whole purchase, or none of it.
  for (const int step : {2, report.steps - 2}) {
    SCOPED_TRACE(step);
    Testing::SaveInChild(Save, step);
    Play("kill\n until visible slot.0");
    const bool bought = Slot(0).seedsCount == 5;
    EXPECT_EQ(Slot(0).seedsCount, bought ? 5 : 3);
    EXPECT_EQ(Player::Gold()->value, bought ? 1000 - spent : 1000);
    EXPECT_EQ(SettingsStore::GetInt("_bought"), bought ? 1 : 0);
    EXPECT_EQ(bought, step > 2);
    if (bought) break;
    buy();
  }
}

}  // namespace
}  // namespace Qavo::Farm

/*
 * Checks the rules of the game's records: what units cost and earn, what a save keeps, how
 * rewards, boxes, quests and the tutorial count. Most tests lay ships on the board of a running
 * game, call the records directly and read the result back, with little or no play through the
 * screen. The last ones need no board: one stops the game at its first page, and two work on
 * values they build themselves.
 */
#include "core/formats/text_format.h"
#include "core/helpers/current_time.h"
#include "games/merge/board/case_generator.h"
#include "games/merge/data/board_rewards.h"
#include "games/merge/data/pacing.h"
#include "games/merge/harbour.h"
#include "games/merge/ui/window_level_up.h"

namespace Qavo::Merge {
namespace {

using Records = Harbour;

TEST_F(Records, EveryLevelHasItsPicturesItsNameAndItsPace) {
  const auto* paces = GetRefs<ReferenceSettingsUnitLevels>(ReferenceType::LevelSettings);
  for (int64_t level = 1; level <= 50; ++level) {
    const ReferenceUnit& unit = *UnitOfLevel(level);
    for (const std::string& path :
         {unit.iconSlot, unit.iconAction, unit.iconHidden, unit.iconBack, unit.GetIcon("slot", "hr")}) {
      EXPECT_TRUE(Resources::Exists(path, ".svg")) << path;
    }
    // Translate is expected to give back something other than the key, so a name without a
    // translation fails here.
    EXPECT_NE(Translate(unit.name), unit.name);
    EXPECT_TRUE(paces->ByLevel(level)) << level;
  }
  EXPECT_FALSE(Unit(50).NextUnit());
  EXPECT_FLOAT_EQ(UnitOfLevel(50)->settings->Get(SettingName::Earning)->Percent(), 1);
}

TEST_F(Records, AUnitReadFromItsDictionaryDerivesWhatItLacks) {
  const auto* units = GetRefs<ReferenceUnits>(ReferenceType::Units);
  Json form = units->NewItem();
  EXPECT_EQ(form["id"].AsString(), "units.ship051");
  form.Set("level", 3);
  form.Set("levelOnUpgrade", 0);
  form.Set("iconSlot", "Art/3");
  form.Set("iconBack", "Art/4");
  form.Set("settings", Settings().Serialize());
  const auto unit = FromDictionary<ReferenceUnit>(form);

  // The 0 stands for a value that is lacking, and the next level, 3 + 1, takes its place. The
  // given iconSlot stays, while iconBack is made from the level in spite of the "Art/4" in the
  // form.
  EXPECT_EQ(unit->levelOnUpgrade, 4);
  EXPECT_EQ(unit->iconSlot, "Art/3");
  EXPECT_EQ(unit->iconBack, "UI/Icons/Units/unit_3_back");
  EXPECT_EQ(*unit->settings->Get(SettingName::Earning), Clamper(19 / 1.3f));
  EXPECT_EQ(unit->price->dependenceReferenceId, "units.ship051");
  EXPECT_EQ(unit->priceLevelUpAds->requirement->seconds, 300);
  EXPECT_EQ(unit->requirementGoldPrice->unitLevel, 54);
  unit->Deserealize(unit->Serialize());
  // The percent is the level's share of the fifty: 3 / 50 here, and 1 for level 50 in the test
  // before.
  EXPECT_FLOAT_EQ(unit->settings->Get(SettingName::Earning)->Percent(), 3.f / 50);
}

TEST_F(Records, AUnitCostsGemsThenAnAdThenGoldAsThePlayerMovesOn) {
  const auto currency = [&] { return UnitOfLevel(2)->GetPrice(&Profile())->ResourceId(); };
  Lay({4});
  EXPECT_EQ(currency(), "resources.gems");
  Lay({5});
  EXPECT_EQ(currency(), "resources.ads");
  Lay({6});
  EXPECT_EQ(currency(), "resources.gold");

  // Exactly enough for two: the first two purchases bring the gold to 0, so the third is refused.
  // The last argument decides how the ship arrives, in a closed shop box with false and ready to
  // sail with true.
  Resource("gold").Set(2070);
  EXPECT_TRUE(Unit(2).Buy(&Profile(), Cell(1), false));
  EXPECT_TRUE(Unit(2).Buy(&Profile(), Cell(2), true));
  EXPECT_FALSE(Unit(2).Buy(&Profile(), Cell(3), true));
  EXPECT_EQ(Resource("gold").value, 0);
  EXPECT_TRUE(Cell(1).Holds(UnitState::Hidden) && Cell(1).boxType == UnitBoxType::Shop);
  EXPECT_TRUE(Cell(2).Holds(UnitState::Normal));
}

TEST_F(Records, AnUpgradeThatLeadsNowhereCostsNothing) {
  Lay({50});
  EXPECT_FALSE(Unit(50).LevelUp(&Profile(), Cell(0), false));
  EXPECT_EQ(Resource("gems").value, 5);
}

// A price of 2 takes the level 1 ships of cells 0 and 2 and leaves the one in cell 3; the level 2
// ship is passed over. A price of 4 finds only three: Pay returns false, yet those three are gone,
// so CheckPay has to be asked before it.
TEST_F(Records, UnitsPayInBoardOrder) {
  const std::tuple<double, bool, Cells> cases[] = {
      {0, true, {1, 2, 1, 1}}, {2, true, {0, 2, 0, 1}}, {4, false, {0, 2, 0, 0}}};
  for (const auto& [amount, paid, left] : cases) {
    Lay({1, 2, 1, 1});
    ReferencePriceResource price;
    price.amount = amount;
    EXPECT_EQ(Unit(1).CheckPay(&price, &Profile(), 1), paid);
    EXPECT_EQ(Unit(1).Pay(&price, &Profile(), 1), paid);
    EXPECT_EQ(Levels(), left);
  }
}

TEST_F(Records, TheTrackPaysForTimeAndNeverForTimeGoingBack) {
  Lay({2});
  Cell(0).SetState(UnitState::Busy);
  // Ten seconds pay 75, which is 7.5 gold a second for this ship. A stamp in the future and a
  // stamp of 0 pay nothing, but each of them is still set to the present, so the next payment
  // counts from now.
  const std::pair<double, double> cases[] = {{CurrentTime() - 10, 75}, {CurrentTime() + 500, 0}, {0, 0}};
  for (const auto& [stamp, gold] : cases) {
    Cell(0).lastEarnedTS = stamp;
    EXPECT_NEAR(Cell(0).Earning(), gold, 0.001);
    EXPECT_EQ(Cell(0).lastEarnedTS, CurrentTime());
  }
  // Only the first case added anything: 100 held at the start and 75 earned.
  EXPECT_NEAR(Resource("gold").value, 175, 0.001);
}

TEST_F(Records, TimePaidOnTheTrackIsNotPaidAgainAfterARestart) {
  Lay({2});
  Cell(0).SetState(UnitState::Busy);
  Profile().SaveImmediate();
  game.Run("clock 1000\nuntil message Earnings\nrestart\nuntil page OfflineEarning");
  // At 7.5 gold a second the 1000 seconds would come to 7500, so a total below 50 shows that they
  // were not counted a second time.
  EXPECT_LT(Board()->offlineEarned, 50);
}

TEST_F(Records, AMergeSavedDuringItsBumpIsKept) {
  Lay({3, 3});
  const double experience = Resource("experience").value;
  Drag(Cell(0), Cell(1));
  Profile().SaveImmediate();  // an autosave, while the two halves still bump
  game.Run("kill\nuntil visible Board");
  EXPECT_EQ(LevelIn(Cell(0)), 0);
  EXPECT_EQ(LevelIn(Cell(1)), 4);
  EXPECT_EQ(Unit(4).ownNumber, 1);
  EXPECT_GT(Resource("experience").value, experience);
}

TEST_F(Records, BoardRewardsKeepWithinTheLimitsAndCanBeReturned) {
  ReferenceRewardSlot cells;
  ReferenceRewardSpawn places;
  cells.amount = 2.7;
  cells.Pay(&Profile());
  // The fraction is dropped: 2.7 adds two cells to the first four.
  EXPECT_EQ(Levels().size(), 6u);
  Lay({1, 2, 3, 0, 0, 4});
  places.amount = 20;
  places.Pay(&Profile());
  EXPECT_EQ(Board()->spawns, 10);
  for (const size_t index : {0, 1, 2, 5}) Cell(index).SetState(UnitState::Busy);

  // Going back from six cells to four takes the ship in cell 5 with it. Ten places less 8 leave
  // two, so of the three ships still at sea the last in board order, in cell 2, comes home.
  cells.Return(&Profile());
  places.amount = 8;
  places.Return(&Profile());
  game.Run("wait 0.1\nexpect text Places/Count \"2/2\"");
  EXPECT_EQ(Levels(), (Cells{1, 2, 3, 0}));
  EXPECT_EQ(Cell(2).state, UnitState::Normal);
  EXPECT_EQ(Drive::Matches("Runner/Ship").size(), 2u);
  Board()->IncrementSlots(100);
  EXPECT_EQ(Levels().size(), 15u);
}

TEST_F(Records, ThePaceFollowsTheUnbrokenChainAndTheFirstRowOwnsTheTop) {
  // Level 3 was never made, so the chain ends at 2 and the 4 does not count.
  Lay({1, 2, 4});
  EXPECT_EQ(ReferenceSettingsLevelHelper::CurrentSettings()->maxUnitLevel, 2);

  ReferenceSettingsUnitLevel::Table table;
  for (const int weight : {1, 1, 2}) {
    table.push_back(std::make_shared<CaseItemGenerationSettings>());
    table.back()->level = std::ssize(table);
    table.back()->weight = weight;
  }
  // The weights add up to 4 and are handed out from the top: row 1 has draws from 3 to 4, row 2
  // from 2 up to 3, and row 3, with its weight of 2, everything below 2.
  for (const auto& [draw, level] : std::map<float, int>{{4, 1}, {3, 1}, {2.9, 2}, {2, 2}, {1.9, 3}, {0, 3}}) {
    EXPECT_EQ(ReferenceSettingsUnitLevel::RowFor(table, draw)->level, level) << draw;
  }
  EXPECT_FALSE(ReferenceSettingsUnitLevel::RowFor({}, 0));
}

TEST_F(Records, GoldenBoxesWaitForRoomAndFreeOnesDoNotPileUp) {
  Lay({2, 3, 4, 5});
  auto* generator = Instance<ICaseGenerator>();
  for (const CaseKind kind : {CaseKind::Golden, CaseKind::Free, CaseKind::Golden})
    generator->AddToQueue(kind);
  game.Wait(2);
  Lay({0, 0, 0, 0});
  game.Wait(3);
  // Two boxes came, both golden. Had the free one been kept in the queue while the board was full,
  // three cells would be taken and the first free one would be cell 3.
  EXPECT_EQ(Board()->GetFree(), &Cell(2));
  EXPECT_EQ(Cell(1).boxType, UnitBoxType::Gold);
}

TEST_F(Records, CollectingAMergeQuestCountsNoMerge) {
  DataQuest& quest = *Profile().quests->Get("quests.merges");
  for (int i = 0; i < 5; ++i) Unit(2).IncrementOwnNumber(true);
  EXPECT_TRUE(quest.Collect(&Profile()));
  // The count carries over to the next grade, which therefore starts at 5 of 25.
  EXPECT_EQ(quest.amount, 5);
  EXPECT_EQ(quest.Reference()->Name(), "Make 25 merges");
}

TEST_F(Records, TheWholeProfileReadsBackAndChainsEachMergeOnce) {
  Lay({1, 2});
  Profile().randomBonuses->Records().front()->AddBoughts("price");
  const Json saved = Profile().Serialize();
  Lay({3, 0, 3});
  Profile().Deserealize(saved);
  EXPECT_EQ(Profile().Serialize(), saved);
  Unit(2).IncrementOwnNumber(true);
  // Reading a profile into one that is already in use must not connect the quest to the merges
  // again, or this single merge would count as 2.
  EXPECT_EQ(Profile().quests->Get("quests.merges")->amount, 1);
}

TEST(TutorialRecord, SavesTheStepItIsToldToAndNeverAForcedCompletion) {
  Drive::Driver game({"merge", &Register});
  game.Run("until page PrivatePolicy");
  auto& tutorial = *GetData<DataTutorial>(ReferenceType::Tutorials, "tutorials.main");
  tutorial.CurrentStep()->count = 2;
  tutorial.CurrentStep()->stepToSave = 0;
  tutorial.IncrementAmount();
  EXPECT_EQ(tutorial.step, 0);
  tutorial.IncrementAmount();
  EXPECT_EQ(tutorial.step, 1);
  tutorial.SetCompleted();
  tutorial.IncrementAmount();
  EXPECT_TRUE(tutorial.IsCompleted());
  // The save holds the step that the first step named in stepToSave, neither the 1 reached since
  // nor the forced completion.
  EXPECT_EQ(tutorial.Serialize()["step"].AsInt(), 0);
}

TEST(RewardIntervals, EndAtEveryThirdRankThatGivesGems) {
  std::vector<ReferenceRank> ranks(12);
  std::vector<const IRank*> list;
  for (ReferenceRank& rank : ranks) {
    list.push_back(&rank);
    rank.level = std::ssize(list);
    // Gems are left at ranks 3, 5, 7 and 9. The first interval runs from rank 1 to the third of
    // them, 7, and the next starts at 7 and ends early at 9, as no more follow.
    if (rank.level % 2 == 0 || rank.level == 1 || rank.level > 9) continue;
    rank.rewardResources = {std::make_shared<ReferenceRewardUniversal>()};
    rank.rewardResources[0]->resourceId = "resources.gems";
    rank.rewardResources[0]->amount = 1;
  }
  const auto intervals = RewardsInterval::Of(list);
  // Rank 4 is halfway from 1 to 7, and rank 8 halfway from 7 to 9. Rank 7 still belongs to the
  // interval it ends, and a rank past the last end stays at a full bar.
  const std::tuple<int64_t, Cells, float> cases[] = {
      {4, {1, 3, 5, 7}, 0.5f}, {7, {1, 3, 5, 7}, 1}, {8, {7, 9}, 0.5f}, {12, {7, 9}, 1}};
  for (const auto& [level, levels, fill] : cases) {
    EXPECT_EQ(RewardsInterval::Around(intervals, level)->levels, levels);
    EXPECT_FLOAT_EQ(RewardsInterval::Around(intervals, level)->GetFillAmount(level), fill);
  }
}

TEST(BoardGrid, LeavesRoomForOneMoreCellAndIsSquareWhileSmall) {
  // Four cells are laid out as five: two per row make three rows, (620 - 2 * 10) / 3 = 200 high,
  // and the width is cut to match. At the limit of 15 four per row give (920 - 3 * 10) / 4 = 222
  // by (620 - 3 * 10) / 4 = 147, both rounded down.
  const std::array<int, 4> cases[] = {
      {4, 2, 200, 200}, {5, 2, 200, 200}, {6, 3, 300, 200}, {15, 4, 222, 147}};
  for (const auto& [cells, perRow, width, height] : cases) {
    const auto shape = PanelSlots::ShapeFor(cells, 15, {920, 620}, 10);
    EXPECT_EQ(std::tuple(shape.perRow, shape.cellWidth, shape.cellHeight), std::tuple(perRow, width, height));
  }
}

}  // namespace
}  // namespace Qavo::Merge

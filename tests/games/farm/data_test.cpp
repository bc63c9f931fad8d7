/*
 * Checks the farm's stored data and its arithmetic: income while away, bonuses, grades, the shop
 * list, plants and the silo. The tests plant carrots, set grades or currencies directly, then let
 * time pass by moving a timestamp, calling UpdateInterval or restarting after a given absence.
 * Several expected sums rest on carrots earning 2 gold a second, so 100 seconds away are worth
 * 200. Grades multiply that income, and a season's end takes back all but the permanent one.
 */
#include "farm_fixture.h"
#include "games/farm/data/generated_grades.h"
#include "games/farm/data/shop_item_data.h"
#include "ui/hub.h"

namespace Qavo::Farm {
namespace {

TEST_F(FarmTest, CatchUpHoldsOneManualStepOrEveryAutomatedOne) {
  DataSlotFarm& slot = Carrots();
  const double step = slot.IncomeValue();
  // Pretends the last collection was the given number of intervals ago and returns the ripe income
  // in steps. A negative number puts the collection in the future.
  const auto afterAway = [&](double intervals) {
    slot.lastCollectedTS = CurrentTime() - intervals * slot.IncomeInterval();
    slot.UpdateIncomeAfterIdling();
    return slot.IncomeReady() / step;
  };
  EXPECT_EQ(afterAway(10.5), 1);
  EXPECT_EQ(afterAway(-10.5), 0) << "the clock was set back";
  slot.UpdateInterval(slot.IncomeInterval());
  slot.UpdateInterval(slot.IncomeInterval());
  EXPECT_EQ(slot.IncomeReady(), step) << "a manual slot waits with one step";
  SetGrade("pBonus.automation.0", 1);
  // Ten and a half intervals hold ten whole ones, the half being dropped, and the manual step
  // makes 11.
  EXPECT_EQ(afterAway(10.5), 11) << "the manual step counts as well";
}

TEST_F(FarmTest, OfflineIncomeIsValuedWithTheSeedBonus) {
  Carrots();
  SetGrade("pBonus.automation.0", 1);
  // The seeds are set before the restart, so the absence is valued with them. Without them 50 * 4
  // = 200 would be due; 100 seeds triple it to 600.
  Player::Seeds()->Set(100);
  Restart(101);
  EXPECT_DOUBLE_EQ(Slot(0).IncomeReady(), 50 * 4 * 3);
}

TEST_F(FarmTest, ThresholdsAnnounceOnceAndLargeFactorsDoNotOverflow) {
  DataSlotFarm& slot = Carrots();
  int announced = 0;
  slot.OnLocalIntervalModChanged.Add(&slot, [&] { ++announced; });
  Player::Gold()->Set(1e200);
  // Buys 99 seeds in one go, which must raise a single announcement. The pair below then reads as
  // the threshold just reached, 100, and the next one, 150.
  slot.AddSeeds(99, Payer());
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(slot.IncomeInterval(), 0.5);
  EXPECT_EQ(slot.GetClosestModCount(), std::pair(100, 150));

  const double before = slot.IncomeValue();
  SetGrade("pBonus.slot.profits.0", 25);
  // Each of the 25 grades triples the income. 3 to the power of 25 is about 8.5e11, more than 32
  // bits hold, so the ratio is compared with a small relative tolerance.
  EXPECT_NEAR(slot.IncomeValue() / before / std::pow(3, 25), 1, 1e-6);

  // Forty equal thresholds at 5 seeds each count and each double the income, giving 2 to the power
  // of 40. Adding one more seed makes the slot work out its factor again from the replaced list.
  Player::Plants()->Reference()->plantCountProfitMods.assign(40, 5);
  slot.AddSeeds(1, Payer());
  EXPECT_EQ(slot.Serialize()["incomeValueMod"].AsInt(), int64_t{1} << 40);
}

TEST_F(FarmTest, ExtraProfitIsDoubledAndScaledWithTheRipeIncome) {
  DataSlotFarm& slot = Carrots();
  slot.incomeReady = 30;
  slot.additionalProfits = 10;
  // The factor applies to both parts together: half of 30 + 10 is 20, of which 10 stays as extra
  // and 10 as ripe income. Doubling then adds those 20 to the extra, 10 + 20 = 30.
  slot.MultiplyCurrentIncomeTemporarily(0.5);
  EXPECT_EQ(slot.incomeReady, 10);
  Player::Slots()->DailyDoubleIncome();
  EXPECT_EQ(slot.additionalProfits, 30);

  SetGrade("pBonus.automation.0", 1);
  Player::Resource(kGems)->Set(20);
  auto* warp = GetData<DataTimeWarp>(ReferenceType::TimeWarps, "timeWarps.short");
  EXPECT_TRUE(warp->Buy(Payer()));
  EXPECT_FALSE(warp->Buy(Payer()));
  // The warp's income goes to the slot as extra profit and waits there for collection, which is
  // why the gold is still 0.
  EXPECT_EQ(slot.additionalProfits, 30 + 1800);
  EXPECT_EQ(Player::Gold()->value, 0);
}

TEST_F(FarmTest, TheStoredOfflineSumPaysOnceOrTwiceForAnAd) {
  Carrots().SetAutomation(true);
  for (const auto& [how, gold] :
       {std::pair{IdleIncomeCollectType::Normal, 200}, {IdleIncomeCollectType::Ads, 600}}) {
    Slot(0).lastCollectedTS = CurrentTime() - 100;
    // Asking for the sum does not take it, and neither does collecting with None; the real
    // collection afterwards still pays in full. Gold carries over between the two passes, so 600
    // is the first 200 plus twice 200 for the ad.
    EXPECT_EQ(Player::Slots()->GetIdleIncome(), 200);
    EXPECT_FALSE(Player::Slots()->CollectIdleIncome(Payer(), IdleIncomeCollectType::None));
    EXPECT_TRUE(Player::Slots()->CollectIdleIncome(Payer(), how));
    game.Wait(2.5);
    EXPECT_EQ(Player::Gold()->value, gold);
  }
}

TEST_F(FarmTest, ASeasonEndResetsAllButThePermanentBonus) {
  const double plainStep = Carrots().IncomeValue();
  for (const char* id : {"pBonus.slot.profits.0", "pBonus.automation.0", "pBonus.slot.discount.0",
                         "pBonus.profits", "pBonus.profits.permanent"})
    SetGrade(id, 1);
  // The slot's own grade triples the step, the general one doubles it and the permanent one
  // triples it, 18 times in all. After the season just the last factor of 3 is left, and the seed
  // price returns from 3 to 4.
  EXPECT_EQ(Slot(0).IncomeValue(), plainStep * 3 * 2 * 3);
  EXPECT_EQ(Slot(0).AddSeedsPrice(Payer(), 1), 3);

  Player::Farm()->NextSeason();
  Hub::Send(Message::NextSeason);
  EXPECT_EQ(Player::Farm()->harvestedTimes, 1);
  EXPECT_EQ(Carrots().IncomeValue(), plainStep * 3);
  EXPECT_EQ(Slot(0).AddSeedsPrice(Payer(), 1), 4);
  EXPECT_FALSE(Slot(0).automation);
}

TEST(FarmGrades, ASeedProfitGradeIsTheSameFromWhereverItIsGenerated) {
  const std::vector<std::pair<double, float>> ladder{{0, 0},       {10, 2},       {1e4, 8},      {1e5, 35},
                                                     {1e6, 71},    {1e7, 359},    {1e9, 1079},   {1e10, 4319},
                                                     {1e11, 8639}, {1e12, 43199}, {1e14, 129599}};
  EXPECT_EQ(GeneratedGrades::SeedsProfits(0, 10).size(), 10u);
  // Starts the list at several owned levels, so that a price or earning counted from the start of
  // the list, and not from the level itself, would show up.
  for (const int owned : {0, 6, 7, 9}) {
    const auto grades = GeneratedGrades::SeedsProfits(owned, 10);
    EXPECT_EQ(grades.front()->level, owned);
    for (const auto& grade : grades) {
      // Lists that start late run past the end of the table: from 9 the ten grades reach level 18,
      // and only 9 and 10 have an entry to compare with.
      if (grade->level >= std::ssize(ladder)) break;
      EXPECT_EQ(std::pair(grade->price->amount, grade->settings->Get(SettingName::Earning)->current),
                ladder[grade->level]);
    }
  }
}

TEST_F(FarmTest, TheShopListsWhatIsLeftToBuyCheapestFirst) {
  const auto rows = [](std::string_view id) {
    return std::ranges::count_if(Player::Bonuses()->shopList,
                                 [id](const auto& row) { return row->bonus->referenceId == id; });
  };
  // Counts cannot be negative, so a sum of 0 means that none of the three is listed before the
  // carrots are planted.
  EXPECT_EQ(rows("pBonus.slot.profits.0") + rows("pBonus.automation.0") + rows("pBonus.discount.20"), 0);
  Carrots();
  SetGrade("pBonus.profits", 3);
  SetGrade("pBonus.seeds", 1);
  const std::pair<const char*, int> expected[] = {{"pBonus.slot.profits.0", 10},
                                                  {"pBonus.automation.0", 1},
                                                  {"pBonus.profits", 10},
                                                  {"pBonus.seeds", 2},
                                                  {"pBonus.profits.permanent", 1}};
  for (const auto& [id, count] : expected) EXPECT_EQ(rows(id), count) << id;
  // Rows of equal price may stand in either order.
  EXPECT_TRUE(std::ranges::is_sorted(Player::Bonuses()->shopList, {},
                                     [](const auto& row) { return row->price->amount; }));
}

TEST_F(FarmTest, APlantStopsAtTheLastLevel) {
  DataPlant& plant = Plant("cabbage");
  EXPECT_FALSE(plant.IsGrown());
  // A hundred boxes are more than the plant's 16 parts need, so the later upgrades meet a finished
  // plant and must not lift it above level 4. Plant is called again after the restart, as the
  // reference above was taken before it.
  for (int box = 0; box < 100; ++box) plant.UpgradeAt(plant.GetRandomUpgradable());
  Restart();
  EXPECT_EQ(Plant("cabbage").level, 4);
  EXPECT_EQ(Plant("cabbage").UnlockedParts(), 16);
  EXPECT_EQ(Plant("cabbage").profitsLevelBonus, 10);
  Play("tap WindowTopRight/Crops\n tap TabPlants\n expect text plants.cabbage/Count 16/16");
}

TEST_F(FarmTest, TheSiloHoldsAnAbsenceUpToItsPeriodAndPaysTheSeasonOnce) {
  Carrots().SetAutomation(true);
  Player::Silos()->Receive();
  // Fifty seconds are too short to count. A hundred, with the 1.2 seconds waited, give about 202,
  // and 3000 are cut to 1800 seconds, worth 3600. Each absence replaces the profit before it, and
  // the tolerance of 3 covers the waiting time.
  for (const auto& [away, profit] : {std::pair{50, 0}, {100, 202}, {3000, 3600}}) {
    Restart(away);
    game.Wait(1.2);
    EXPECT_NEAR(Player::Silos()->idleProfit, profit, 3) << away;
  }
  // Collecting with a factor of 2 pays 7200, and the season's total must grow by the same amount,
  // not by it twice.
  Player::Silos()->Collect(2);
  EXPECT_EQ(Player::Gold()->value, 7200);
  EXPECT_EQ(Player::GoldSeason()->value, 7200);
}

TEST_F(FarmTest, DesignRecordsSurviveTheirDictionaryForm) {
  const ReferencePlant& lotus = *Plant("lotus").Reference();
  // Writing, reading and writing again must give the same dictionary. The silo check also reads
  // the price, a record nested inside the record.
  EXPECT_EQ(FromDictionary<ReferencePlant>(lotus.Serialize())->Serialize(), lotus.Serialize());
  const auto silo = FromDictionary<ReferenceSilo>(Player::Silos()->NextSilo()->Serialize());
  EXPECT_EQ(silo->period, 45);
  EXPECT_EQ(silo->price->amount, 25000);
}

}  // namespace
}  // namespace Qavo::Farm

/*
 * Runs prices, rewards, bonuses, ads and time periods against a booted test game and checks the
 * balances they leave. Purchases go through a payer, either the real profile or Tycoon, which
 * fixes the purchase count and the earnings. Balances start at 100 gold and 10 gems, and carry
 * over from one step of a test to the next. Time moves by SkipTime, and an ad stays open until the
 * test calls ads.finish, so the order of these calls matters.
 */
#include <cmath>

#include "core/data/bonus_summary.h"
#include "core/helpers/current_time.h"
#include "core/references/price_list.h"
#include "core/test_game.h"

namespace Qavo {
namespace {

class Prices : public TestGame {
 protected:
  void SetUp() override { Boot(); }

  // Builds a price without design data, so the fields that loading would fill are set by hand.
  template <class Kind>
  static Shared<Kind> Make(std::string resourceId, double amount) {
    auto price = std::make_shared<Kind>();
    price->resourceId = std::move(resourceId);
    price->amount = amount;
    price->category = "test";
    return price;
  }
};

// The profile, with a purchase count and a board that earns.
class Tycoon : public IPayer {
  struct Board : DataCollection {
    ReferenceType Type() const override { return ReferenceType::Slots; }
    double EarningPerSecond() const override { return 2.5; }
  };

 public:
  int64_t GetDependence(ReferenceType, std::string_view) override { return bought; }
  DataCollection* FindDatas(ReferenceType type) override {
    // The qualified name is needed: the member hides the free function, and an unqualified call
    // would recurse without end.
    return type == board.Type() ? &board : Qavo::FindDatas(type);
  }

  int64_t bought = 0;
  Board board;
};

TEST_F(Prices, EachKindIsPaidOnceAndThenRefused) {
  struct Case {
    const char* action;
    double gold, gems;  // afterwards, from 100 and 7
  };
  for (const Case& one : {Case{"gold", 400, 3}, Case{"double", 200, 1}, Case{"kills", 40, 7}}) {
    SCOPED_TRACE(one.action);
    // Balances are reset for each case, since the previous purchase has changed them.
    Resource("gold").Set(100);
    Resource("gems").Set(7);
    EXPECT_TRUE(Action(one.action).Buy(Profile()));
    // What is left is less than what was spent: 3 gems against 4, 1 against 6, and 40 gold against
    // 60.
    EXPECT_FALSE(Action(one.action).Buy(Profile()));
    EXPECT_EQ(Gold(), one.gold);
    EXPECT_EQ(Gems(), one.gems);
  }
  EXPECT_EQ(Long("kills").GetText(), "2 of 100");
  EXPECT_EQ(analytics.events.front(),
            R"(hard_currency{"category":"action","item_id":"actions.gold.price","value":4.0})");
}

TEST_F(Prices, ABonusGradeIsBoughtAndDiscountsInSinglePrecision) {
  auto& bonus = *GetData<DataPermanentBonus>(ReferenceType::PermatentBonuses, "permanentBonuses.discount");
  // A reference into the design record, so the amounts written below are those the action charges.
  auto& price = *Action("gem").Reference()->price;
  EXPECT_EQ(price.GetAmount(Profile()), 15);
  EXPECT_TRUE(bonus.Buy(Profile()));
  EXPECT_FALSE(bonus.Buy(Profile()));
  EXPECT_EQ(Gold(), 60);
  EXPECT_EQ(price.GetAmount(Profile()), 13);
  // The icon path comes from the record's id, with dots turned into underscores.
  EXPECT_EQ(bonus.CurrentGrade()->icon, "UI/Icons/PermanentBonuses/permanentBonuses_discount_grades_1_icon");
  EXPECT_EQ(bonus.CurrentGrade()->Description(), "permanentBonuses.discount.description");

  bonus.grade = 2;
  EXPECT_EQ(bonus.NextGrade(), nullptr);
  // The second grade halves the price, and halves round to even: 2.5 becomes 2 and 3.5 becomes 4.
  for (const auto& [amount, cost] : {std::pair{5, 2}, {7, 4}}) {
    price.amount = amount;
    EXPECT_EQ(price.GetAmount(Profile()), cost);
  }
  // A grade beyond the last gives no discount, so the price is the full 7.
  bonus.grade = 9;
  EXPECT_EQ(price.GetAmount(Profile()), 7);
}

TEST_F(Prices, DependentPricesFollowThePurchaseCount) {
  Tycoon payer;
  payer.bought = 2;
  auto growing = Make<ReferencePriceGeometryProgression>("resources.gold", 100);
  // With two bought, the next costs 100 * 1.15^2 = 132.25, charged as 132. Three cost 132.25 +
  // 152.09 + 174.90 = 459.24, charged as 459: the sum is rounded, not its parts.
  growing->q = 1.15;
  EXPECT_EQ(growing->GetAmount(&payer, 0), 0);
  EXPECT_EQ(growing->GetAmount(&payer, 1), 132);
  EXPECT_EQ(growing->GetAmount(&payer, 3), 459);
  // Pairs sit around the rounded totals: 132 gold buys one although the exact price is 132.25, and
  // six cost 1157.68, so 1156 buys five and 1158 six.
  for (const auto& [gold, count] : {std::pair{131, 0}, {132, 1}, {458, 2}, {459, 3}, {1156, 5}, {1158, 6}}) {
    Resource("gold").Set(gold);
    EXPECT_EQ(growing->GetMaximumCount(&payer), count) << gold;
  }
  EXPECT_TRUE(growing->Pay(&payer, {}, 3));
  // The loop left 1158 gold, and 1158 - 459 = 699.
  EXPECT_EQ(Gold(), 699);
  // A shrinking price has a finite total: 25 + 12.5 + ... stays below 50. The gold left covers any
  // number, so the count stops at the cap.
  growing->q = 0.5;
  EXPECT_EQ(growing->GetMaximumCount(&payer), DataResource::kMaximumCount);

  auto table = Make<ReferencePriceTable>("resources.gold", 0);
  EXPECT_EQ(table->GetAmount(&payer), 0);
  table->amounts = {10, 20, 40};
  // The purchase count is the index into the table, held to its ends: -1 takes the first amount
  // and 5 the last.
  for (const auto& [bought, cost] : {std::pair{-1, 10}, {1, 20}, {5, 40}}) {
    payer.bought = bought;
    EXPECT_EQ(table->GetAmount(&payer), cost);
  }
}

TEST_F(Prices, AListStopsAtTheFirstRefusalWithoutRollingBack) {
  ReferencePrices list;
  // The first price takes 10 gold, the second needs 11 gems of 10 and refuses, and the reward
  // after it is not reached.
  list.items = {Make<ReferencePriceResource>("resources.gold", 10),
                Make<ReferencePriceResource>("resources.gems", 11),
                Make<ReferenceRewardResource>("resources.gold", 500)};
  EXPECT_FALSE(list.Pay(Profile()));
  EXPECT_EQ(Gold(), 90);
  EXPECT_EQ(Gems(), 10);
}

TEST_F(Prices, AMissingRecordRefusesAPriceAndVoidsAReward) {
  EXPECT_FALSE(Make<ReferencePriceResource>("resources.mud", 0)->Pay(Profile()));
  // A reward with nowhere to go still answers true, so it does not stop a list that holds it,
  // whereas a price refuses even at amount 0.
  EXPECT_TRUE(Make<ReferenceRewardUniversal>("resources.mud", 1)->Pay(Profile()));
  EXPECT_TRUE(Make<ReferenceRewardResource>("resources.mud", 1)->Pay(Profile()));
  EXPECT_EQ(Logged("Resource ID: resources.mud was not found!"), 2);
  EXPECT_EQ(Logged("Data Resources is NULL: Resources=>resources.mud"), 1);
}

TEST_F(Prices, ATimeBonusExtendsToItsCapAndFeedsTheSummary) {
  auto& bonus = *GetData<DataTimeBonus>(ReferenceType::TimeBonuses, "timeBonuses.earning");
  DataBonusSummary& earning = *Instance<ISummaryInfo>()->GetSummary(SettingName::Earning);
  int changes = 0;
  earning.OnChanged.Add(&hub, [&] { ++changes; });
  EXPECT_EQ(earning.Bonus(), 1);

  // A purchase adds 60 seconds up to a cap of 120. The third is accepted although it adds nothing;
  // the fourth is refused.
  for (const float left : {60.0f, 120.0f, 120.0f}) {
    EXPECT_TRUE(bonus.Buy(Profile(), false));
    EXPECT_EQ(bonus.Left().current, left);
  }
  EXPECT_FALSE(bonus.Buy(Profile(), false));
  GetData<DataPermanentBonus>(ReferenceType::PermatentBonuses, "permanentBonuses.trackEarning")
      ->Buy(Profile());
  // Bonuses multiply: 1.25 from the timed one and 1.1 from the permanent one give 1.375. Once the
  // time has run out, 1.1 remains.
  EXPECT_FLOAT_EQ(earning.Bonus(), 1.375f);
  EXPECT_EQ(changes, 4);

  SkipTime(121);
  EXPECT_FLOAT_EQ(earning.Bonus(), 1.1f);
  EXPECT_EQ(Instance<ISummaryInfo>()->GetSummary(SettingName::Speed), nullptr);
}

TEST_F(Prices, AnAdPriceNeedsAnAdAndItsCooldown) {
  auto& bonus = *GetData<DataTimeBonus>(ReferenceType::TimeBonuses, "timeBonuses.earning");
  ads.available = false;
  EXPECT_FALSE(bonus.Buy(Profile(), true));
  ads.available = true;

  std::vector<bool> results;
  // The answer comes when the ad starts, not when it ends: the ad is counted at once, but the
  // bonus does not run yet.
  EXPECT_TRUE(bonus.Buy(Profile(), true, [&](bool watched) { results.push_back(watched); }));
  EXPECT_EQ(Resource("ads").value, 1);
  EXPECT_LT(bonus.Left().current, 0);
  // This bonus starts when the ad closes, even unwatched; the callback is what tells the two
  // apart.
  ads.finish(false);
  EXPECT_EQ(results, std::vector{false});
  EXPECT_EQ(bonus.Left().current, 60);

  // The wait is over somewhere between 10 and 16 seconds after the ad.
  SkipTime(10);
  EXPECT_FALSE(bonus.Buy(Profile(), true));
  SkipTime(6);
  EXPECT_TRUE(bonus.Buy(Profile(), true));
  Shutdown();
  ads.finish(true);  // an ad that outlives the profile
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(Prices, ALootBoxStoresUpAdOpeningsAndKeepsThemOverARestart) {
  // Looked up anew each time, because Restart replaces the profile and its records.
  const auto box = [] { return GetData<DataLootBox>(ReferenceType::LootBox, "roulettes.main"); };
  EXPECT_EQ(box()->GetCount(Profile()), 3);
  // Buy succeeds for all four ads, but only the three watched ones are counted under adsPrice
  // below.
  for (const bool watched : {true, false, true, true}) {
    ASSERT_TRUE(box()->Buy(Profile(), true));
    ads.finish(watched);
  }
  EXPECT_FALSE(box()->Buy(Profile(), true));
  EXPECT_TRUE(box()->Buy(Profile(), false));
  EXPECT_FALSE(box()->Buy(Profile(), false));
  Profile()->SaveImmediate();

  SkipTime(1000);
  EXPECT_EQ(box()->GetCount(Profile()), 2);
  Restart();
  EXPECT_EQ(box()->GetCount(Profile()), 2);
  EXPECT_EQ(box()->boughts,
            (std::map<std::string, int64_t>{{"roulettes.main.adsPrice", 3}, {"roulettes.main.price", 1}}));

  int boosts = 0;
  for (int draw = 0; draw < 1000; ++draw)
    boosts += box()->GetReward()->GetAmountString(Profile()) == "label_boost";
  // Even odds give 500 of 1000 with a standard deviation near 16, so a margin of 90 is hardly ever
  // crossed by chance.
  EXPECT_NEAR(boosts, 500, 90);
}

TEST_F(Prices, ATimeWarpPaysEarningsAndIsSavedWithoutWakingViews) {
  const auto warp = [] { return GetData<DataTimeWarp>(ReferenceType::TimeWarps, "timeWarps.hours4"); };
  int refreshes = 0;
  warp()->OnChangedItem.Add(&hub, [&] { ++refreshes; });
  Tycoon payer;
  EXPECT_TRUE(warp()->Buy(&payer));
  EXPECT_FALSE(warp()->Buy(&payer));
  // Four hours at the board's 2.5 a second are 14400 * 2.5 = 36000, on top of the first 100.
  EXPECT_EQ(Gold(), 36100);
  // The purchase raises no change event on the record, yet the count survives the restart below.
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(Logged("Can't buy 'timeWarps.hours4'"), 1);
  Restart();
  EXPECT_EQ(warp()->count, 1);
}

TEST_F(Prices, ARewardTrackCyclesOrEnds) {
  auto& track = *GetData<DataRewardCounter>(ReferenceType::RewardsCounter, "rewards.counter.daily");
  // Get hands out the current reward and moves the counter on. After 10, 20 and 3 the track starts
  // over, so the fourth call leaves the counter at 1.
  for (const double amount : {10, 20, 3, 10}) EXPECT_EQ(track.Get()->amount, amount);
  EXPECT_EQ(Long("daily").value, 1);
  track.Reference()->autoCycle = false;
  track.SetCounter(2);
  EXPECT_EQ(track.Get()->amount, 3);
  // Past the end of a track that does not cycle, Get gives null and leaves the counter at 3.
  EXPECT_EQ(track.Get(), nullptr);
  EXPECT_EQ(track.GetAmount(Profile()), 0);
  EXPECT_EQ(track.Counter(), 3);
}

TEST_F(Prices, PlaceRewardsCoverRangesAndWaitForTheirAd) {
  const auto& rewards = *GetRef<ReferenceTop>(ReferenceType::Tops, "tops.earnings")->Rewards();
  // Places count from zero, and a place beyond the last range has no reward.
  for (const auto& [place, gems] : {std::pair{0, 30}, {2, 10}, {7, 1}})
    EXPECT_EQ(rewards.GetByPlace(place)->amount, gems);
  EXPECT_EQ(rewards.GetByPlace(10), nullptr);

  // Without an ad the reward is paid at once, 10 gems becoming 20, although the result is false.
  EXPECT_FALSE(rewards.GetByPlace(1)->Get(Profile(), false));
  EXPECT_EQ(Gems(), 20);
  // Here an unwatched ad pays nothing; a watched one adds 30.
  for (const auto& [watched, gems] : {std::pair{false, 20}, {true, 50}}) {
    EXPECT_TRUE(rewards.GetByPlace(0)->Get(Profile(), true, [](bool) {}));
    ads.finish(watched);
    EXPECT_EQ(Gems(), gems);
  }
}

TEST_F(Prices, APeriodIsMetOnlyOnceItIsOver) {
  RequirementTimeResource period;
  // A period that names no resource is met, while one whose record is missing is not.
  EXPECT_TRUE(period.Check(Profile()));
  period.timeResource = "resources.mud";
  EXPECT_FALSE(period.Check(Profile()));
  EXPECT_EQ(period.Left(), -1);

  period.timeResource = "resources.time.ads";
  period.label = "in {0}";
  Resource("time.ads").Set(CurrentTime() - 10);
  // 10 seconds have gone and 5 are left, so the period lasts 15. At exactly 15 it is not met yet,
  // and 30 seconds make two whole periods.
  EXPECT_EQ(period.Text(Profile()), "in 00:05");
  Resource("time.ads").Set(CurrentTime() - 15);
  EXPECT_FALSE(period.Check(Profile()));
  Resource("time.ads").Set(CurrentTime() - 30);
  EXPECT_TRUE(period.Check(Profile()));
  EXPECT_EQ(period.Count(Profile()), 2);
}

}  // namespace
}  // namespace Qavo

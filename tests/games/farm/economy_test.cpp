#include "farm_fixture.h"
#include "games/farm/data/shop_item_data.h"
#include "ui/hub.h"

namespace Qavo::Farm {
namespace {

// Makes one move every `period` seconds: collects the fullest bed, or else buys the cheapest thing that
// helps. It watches no ads, opens no boxes and keeps its seeds. Time passes in the slots alone, without
// frames.
class GreedyPlayer {
 public:
  explicit GreedyPlayer(IPayer* purse, int period = 1) : payer(purse), period(period) {}

  void PlayUntilMarket() {
    const ReferenceFarm& design = *Player::Farm()->Reference();
    while (Player::Slots()->FilledCount() < design.marketOpensAt && seconds < 7200) Second();
    marketBeds = seconds;
    longestWaitForBeds = longestWait;
    for (int64_t wait = 0; wait < design.timeMarketOpens->seconds; ++wait) Second();
  }

  // Closes the season's count of waits.
  void EndSeason() { Bought(); }
  // Counts the time since the last news and the last purchase as waits too, without any news: a player who
  // meets nothing more stops there.
  void Stop() {
    longestDull = std::max(longestDull, seconds - lastNews);
    if (firstCollection) longestWait = std::max(longestWait, seconds - std::max(lastNew, firstCollection));
  }

  int seconds = 0;
  int firstCollection = 0, firstAutomation = 0, secondBed = 0;
  int longestWait = 0;  // for a new bed or bonus, from the first collection to the market
  int marketBeds = 0, longestWaitForBeds = 0;  // when the beds that the market asks for are planted, and
                                               // the longest wait until then
  int longestDull = 0;                         // without a new bed, bonus or faster or richer crop

  void Second() {
    ++seconds;
    if (!secondBed && Player::Slots()->FilledCount() >= 2) secondBed = seconds;
    for (DataSlotFarm* slot : Player::Slots()->Filled()) {
      for (int step = 0; step < 10; ++step) slot->UpdateInterval(0.1001);
      if (slot->automation && !firstAutomation) firstAutomation = seconds;
      Crop& crop = crops[slot->Reference()->group];
      const double perSeed =
          slot->IncomeValue() / static_cast<double>(std::max<int64_t>(slot->seedsCount, 1));
      if (slot->IncomeInterval() < crop.interval * 0.9 || perSeed > crop.perSeed * 1.5) News();
      crop = {slot->IncomeInterval(), perSeed};
    }
    if (seconds % period != 0) return;
    if ((seconds / period) % 2 == 0 ? Buy() : Collect()) return;
    (seconds / period) % 2 == 0 ? Collect() : Buy();
  }

  void News() {
    longestDull = std::max(longestDull, seconds - lastNews);
    lastNews = seconds;
  }

 private:
  struct Crop {
    double interval = 1e300, perSeed = 1e300;
  };

  bool Collect() {
    DataSlotFarm* fullest = std::ranges::max(Player::Slots()->Records(), {}, &DataSlotFarm::IncomeReady);
    if (fullest->IncomeReady() <= 0) return false;
    if (!firstCollection) firstCollection = seconds;
    return fullest->CollectReadyIncome() > 0;
  }

  bool Buy() {
    for (DataSlotFarm* slot : Player::Slots()->Records()) {
      if (slot->IsFilled() || !slot->CurrentPrice()->Check(payer)) continue;
      for (const DataPlant* plant : Player::Plants()->Records()) {
        if (plant->Reference()->group != slot->Reference()->group || !plant->IsGrown()) continue;
        slot->SetPlant(plant->referenceId, payer);
        return Bought();
      }
    }
    for (const auto& row : Player::Bonuses()->shopList) {
      if (row->ResourceID() == kGold && row->EnoughMoney()) return row->Buy(payer, true) && Bought();
    }
    // Seeds for the bed that pays them back soonest, if that is within five minutes.
    const auto payback = [this](const DataSlotFarm* slot) {
      return slot->AddSeedsPrice(payer, 1) * slot->IncomeInterval() * static_cast<double>(slot->seedsCount) /
             slot->IncomeValue();
    };
    DataSlotFarm* best = std::ranges::min(Player::Slots()->Filled(), {}, payback);
    const int64_t count = std::min<int64_t>(best->CurrentPrice()->GetMaximumCount(payer), 10);
    if (count == 0 || payback(best) > 300) return false;
    best->AddSeeds(count, payer);
    return true;
  }

  bool Bought() {
    if (firstCollection) longestWait = std::max(longestWait, seconds - std::max(lastNew, firstCollection));
    lastNew = seconds;
    News();
    return true;
  }

  IPayer* payer;
  int period;
  int lastNew = 0, lastNews = 0;
  std::map<int64_t, Crop> crops;  // by slot group
};

TEST_F(FarmTest, AGreedyPlayerIsKeptBusyInEverySeasonAndEachIsNoSlower) {
  std::vector<GreedyPlayer> seasons;
  for (int season = 1; season <= 6; ++season) {
    if (season > 1) {
      Player::Farm()->NextSeason();
      Hub::Send(Message::NextSeason);
    }
    GreedyPlayer& player = seasons.emplace_back(Payer());
    player.PlayUntilMarket();
    player.EndSeason();
    fmt::print(
        "season {}: collects at {} s, automates at {} s, waits {} s at most, market at {} s; {:.3g} seeds\n",
        season, player.firstCollection, player.firstAutomation, player.longestWait, player.seconds,
        Player::Seeds()->value + Player::Farm()->SeasonSeeds());
    EXPECT_LE(player.firstCollection, 30) << season;
    // Collecting by hand is the lesson of the first minute, not of the first five.
    EXPECT_LE(player.firstAutomation, 30) << season;
    EXPECT_LE(player.longestWait, 4 * 60) << season;
    if (season > 2) EXPECT_LE(player.seconds, seasons[season - 2].seconds) << season;
  }
  EXPECT_LE(seasons[0].seconds, 45 * 60);
  EXPECT_GE(seasons[0].seconds, 12 * 60);
  EXPECT_LT(seasons[1].seconds, seasons[0].seconds / 2);
}

// A steady player's first season meets no lull on the way to the market's beds: each bed, farmhand and
// bonus costs a little more of the garden's income than the one before. Past them the next bed is a goal in
// sight, a few minutes on, for one who waits for it rather than going to the market when it opens.
TEST_F(FarmTest, ASteadyPlayerMeetsNoLullOnTheWayToTheMarketsBeds) {
  GreedyPlayer player(Payer(), 5);
  player.PlayUntilMarket();
  const ReferenceFarm& design = *Player::Farm()->Reference();
  while (Player::Slots()->FilledCount() <= design.marketOpensAt && player.seconds < player.marketBeds + 3600)
    player.Second();
  const int nextBed = player.seconds - player.marketBeds;
  fmt::print(
      "first season: second bed at {} s, farmhand at {} s, the market's beds at {} s after waits of {} s at "
      "most, the next bed {} s later\n",
      player.secondBed, player.firstAutomation, player.marketBeds, player.longestWaitForBeds, nextBed);
  // The carrots pay for the second bed within two minutes even for one who moves only every five seconds, so
  // that the first taps are seen to buy something; at a gold a second it came at 141 s.
  EXPECT_LE(player.secondBed, 120);
  EXPECT_LE(player.marketBeds, 15 * 60);
  EXPECT_LE(player.longestWaitForBeds, 150);
  // No longer than the season took to get there; at 2e9 it took hours.
  EXPECT_LE(nextBed, 15 * 60);
}

// A steady player, a move every five seconds, through the first hour and the seasons it holds.
TEST_F(FarmTest, ASteadyPlayerMeetsSomethingNewEveryThreeMinutesOfTheFirstHour) {
  GreedyPlayer player(Payer(), 5);
  int seasons = 1;
  const ReferenceFarm& design = *Player::Farm()->Reference();
  while (player.seconds < 3600) {
    while (Player::Slots()->FilledCount() < design.marketOpensAt && player.seconds < 3600) player.Second();
    for (int64_t wait = 0; wait < design.timeMarketOpens->seconds && player.seconds < 3600; ++wait)
      player.Second();
    if (player.seconds >= 3600) break;
    player.EndSeason();
    Player::Farm()->NextSeason();
    Hub::Send(Message::NextSeason);
    ++seasons;
  }
  player.Stop();
  fmt::print("an hour: {} seasons begun, waits {} s at most, {} s at most without news\n", seasons,
             player.longestWait, player.longestDull);
  EXPECT_GE(seasons, 2);
  EXPECT_LE(player.longestWait, 10 * 60);
  EXPECT_LE(player.longestDull, 3 * 60);
}

TEST_F(FarmTest, HugeAmountsShowAndSurviveARestart) {
  Player::Gold()->Set(1.2345e92);
  Restart();
  EXPECT_EQ(Player::Gold()->value, 1.2345e92);
  Play("expect text WindowResources/Gold/Value 123.4zz");
}

}  // namespace
}  // namespace Qavo::Farm

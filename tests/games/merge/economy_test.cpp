#include <map>
#include <set>

#include "core/references/rank_system.h"
#include "games/merge/harbour.h"
#include "games/merge/ui/screen_helpers.h"

namespace Qavo::Merge {
namespace {

// A player who only merges, sails and buys with the big button: no ads, gems, shops or upgrades.
class GreedyPlayer : public NewHarbour {
 protected:
  // The game time at which that level was first made.
  double PlayUntilLevel(int64_t level, double deadline) {
    while (Unit(level).ownNumber == 0 && Time::Now() < deadline) {
      Move();
      for (int i = 0; i < 4; ++i) Scene::Step(0.2f);
    }
    return Time::Now();
  }

  int scrapped = 0;
  bool buysUpgrades = false;   // the gold ones, as soon as they are paid for
  double longestDull = 0;      // without a new ship, captain level or upgrade
  double longestWait = 0;      // between two upgrades
  double weakestUpgrade = 10;  // the least that one raised the income by, as a factor
  std::map<std::string, std::vector<double>> boughtAt;  // by upgrade, the times of its grades
  std::set<std::string> raisesIncome;                   // the upgrades that do while the player plays

  // The longest that the first grades of an upgrade that raises the income were apart, or that the next of
  // them was still awaited at the end: the steps from its first grade are what a new player meets.
  std::pair<std::string, double> SlowestEarlyGrade(int grades) const {
    std::pair<std::string, double> slowest{"", 0};
    for (const auto& [id, times] : boughtAt) {
      if (!raisesIncome.contains(id)) continue;
      for (size_t k = 1; k < static_cast<size_t>(grades) && k <= times.size(); ++k) {
        const double gap = (k < times.size() ? times[k] : Time::Now()) - times[k - 1];
        if (gap > slowest.second) slowest = {id, gap};
      }
    }
    return slowest;
  }

  // Plays for that long, noting what is new. The time from the last news to the end counts as a wait too:
  // a player who meets nothing more stops there.
  void PlayFor(double seconds) {
    const double end = Time::Now() + seconds;
    while (Time::Now() < end) {
      Move();
      for (int i = 0; i < 4; ++i) Scene::Step(0.2f);
      Notice();
    }
    longestDull = std::max(longestDull, Time::Now() - lastNews);
    if (buysUpgrades) longestWait = std::max(longestWait, Time::Now() - lastUpgrade);
  }

 private:
  void Notice() {
    const auto* ranks = Instance<IRankSystem>();
    const int64_t level = ranks && ranks->Current() ? ranks->Current()->Level() : 0;
    int64_t ships = 0;
    for (int64_t l = 1; l <= 60 && UnitRecordOfLevel(l); ++l) {
      if (Unit(l).ownNumber > 0) ships = l;
    }
    if (level != captain || ships > bestShip) News();
    captain = level;
    bestShip = std::max(bestShip, ships);
    if (!buysUpgrades) return;
    for (DataPermanentBonus* bonus : Profile().permanentBonuses->Records()) {
      const ReferenceBonusGrade* next = bonus->NextGrade();
      if (!next || !next->price || next->price->resourceId != "resources.gold") continue;
      if (!next->price->Check(Instance<IPayer>(StaticType::ProfileCommon))) continue;
      const double before = Board()->EarningInSecond();
      if (!bonus->Buy(Instance<IPayer>(StaticType::ProfileCommon))) continue;
      // The lighthouse pays only while the player is away.
      if (const double after = Board()->EarningInSecond(); before > 0 && after != before) {
        weakestUpgrade = std::min(weakestUpgrade, after / before);
        raisesIncome.insert(bonus->referenceId);
      }
      longestWait = std::max(longestWait, Time::Now() - lastUpgrade);
      lastUpgrade = Time::Now();
      boughtAt[bonus->referenceId].push_back(Time::Now());
      News();
    }
  }

  void News() {
    longestDull = std::max(longestDull, Time::Now() - lastNews);
    lastNews = Time::Now();
  }

  int64_t captain = 0, bestShip = 0;
  double lastNews = 0, lastUpgrade = 0;

  void Move() {
    const Page page = game.CurrentPage();
    if (page != Page::Main && page != Page::Base) {
      game.Wait(0.4);
      game.Run(page == Page::RateUs ? "tap Later" : "tap Frame/Ok");
      return;
    }
    std::vector<DataSlot*> ships;  // the best first
    for (DataSlot* cell : Board()->Records()) {
      if (cell->Holds(UnitState::Hidden)) game.Tap(PointOf(*cell));
      if (!cell->IsFree() && cell->state != UnitState::Hidden) ships.push_back(cell);
    }
    const auto level = [](const DataSlot* cell) { return LevelIn(*cell); };
    std::ranges::stable_sort(ships, std::greater(), level);

    if (const auto pair = std::ranges::adjacent_find(ships, {}, level); pair != ships.end()) {
      if (!Recall(*pair[0]) && !Recall(*pair[1])) Drag(*pair[1], *pair[0]);
      return;
    }
    const auto idle = std::ranges::find(ships, UnitState::Normal, &DataSlot::state);
    if (idle != ships.end() && Board()->HasFreeWay() && (IsTutorialOver() || level(*idle) > 1)) {
      return game.Drag(PointOf(**idle), Drive::Locate("Track"), 0.05);
    }
    for (auto worse = idle; worse != ships.end(); ++worse) {
      if (!Board()->HasFreeWay() && Recall(**worse)) return;
    }
    if (Board()->GetFree()) return game.Tap(Drive::Locate("FastBuy", Drive::Cover::Allowed));
    if (ships.size() == Board()->Items().size() && !Recall(*ships.back())) {
      game.Drag(PointOf(*ships.back()), Drive::Locate("Scrap"), 0.05);
      ++scrapped;
    }
  }

  bool Recall(const DataSlot& cell) {
    const bool sailing = cell.state == UnitState::Busy;
    if (sailing) game.Tap(PointOf(cell));
    return sailing;
  }
};

TEST_F(GreedyPlayer, MeetsANewShipEveryFewMinutesAndIsNeverStuck) {
  EXPECT_LT(PlayUntilLevel(2, 30), 30);
  EXPECT_LT(PlayUntilLevel(5, 300), 300);
  for (int64_t level = 6; level <= 10; ++level) {
    const double deadline = Time::Now() + 420;
    EXPECT_LT(PlayUntilLevel(level, deadline), deadline) << "level " << level;
  }
  EXPECT_GT(Time::Now(), 600) << "the first ten ships are gone too soon";
  EXPECT_EQ(scrapped, 0) << "the berths come too slowly";
}

// The same player, who now also buys the gold upgrades, through the first hour. Each of them must show in his
// income: ships double it every few minutes, so a grade that adds a few percent goes unnoticed.
TEST_F(GreedyPlayer, MeetsSomethingNewEveryFiveMinutesOfTheFirstHour) {
  buysUpgrades = true;
  PlayFor(3600);
  const auto [slowLine, slowGrade] = SlowestEarlyGrade(3);
  fmt::print(
      "an hour: ship {}, {:.0f} s at most without news, {:.0f} s at most between upgrades, the weakest "
      "x{:.3f}; the first three grades of one upgrade {:.0f} s apart at most ({})\n",
      [&] {
        int64_t best = 0;
        for (int64_t l = 1; l <= 60 && UnitRecordOfLevel(l); ++l)
          if (Unit(l).ownNumber > 0) best = l;
        return best;
      }(),
      longestDull, longestWait, weakestUpgrade, slowGrade, slowLine);
  // Seeds 1 to 6 give 216 to 237 s without news, 458 to 506 s between upgrades (the last of them to the end
  // of the hour) and 289 to 334 s between early grades.
  EXPECT_LE(longestDull, 5 * 60);
  EXPECT_LE(longestWait, 10 * 60);
  EXPECT_GE(weakestUpgrade, 1.05);
  // Ships double the income every few minutes; an upgrade whose second grade takes longer than seven of them
  // is one the player forgets (a jump of 12 to 20 times after the first grade took eight to nine).
  EXPECT_LE(slowGrade, 7 * 60);
}

}  // namespace
}  // namespace Qavo::Merge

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

 private:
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

}  // namespace
}  // namespace Qavo::Merge

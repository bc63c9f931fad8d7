/*
 * Starts the whole merge game for each test and gives the test body short ways to read its records
 * and play it with the pointer. The driver is built first and then scripted through the privacy
 * page, so a body begins with the board on screen; the second fixture goes on from there to a late
 * tutorial step and an empty board. Reads go straight to the live records of the profile, while
 * drags go through the board's views to find a point on screen.
 */
#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/targets.h"
#include "games/merge/board/panel_slots.h"
#include "games/merge/data/profile.h"
#include "games/merge/register.h"
#include "support/world.h"

namespace Qavo::Merge {

// The real game, at its main screen.
class NewHarbour : public testing::Test {
 protected:
  NewHarbour() { game.Run("until page PrivatePolicy\nwait 0.3\ntap Agree\nuntil visible Board"); }

  static ProfileMergeGames& Profile() { return *Instance<ProfileMergeGames>(StaticType::ProfileCommon); }
  static DataSlot& Cell(size_t index) { return *Board()->Records().at(index); }
  static DataUnit& Unit(int64_t level) { return *UnitRecordOfLevel(level); }
  static DataResource& Resource(std::string_view name) {
    return *Profile().resources->Get(fmt::format("resources.{}", name));
  }
  static int64_t LevelIn(const DataSlot& cell) { return cell.DataUnit() ? cell.DataUnit()->Level() : 0; }
  static Vec2 PointOf(const DataSlot& cell) {
    return Scene::FindComponent<PanelSlots>()->ViewOf(&cell)->rectTransform->WorldCenter();
  }

  void Drag(const DataSlot& from, const DataSlot& to) { game.Drag(PointOf(from), PointOf(to), 0.05); }

  Drive::Driver game{{"merge", &Register}};
};

// The same, past the tutorial and with an empty board.
class Harbour : public NewHarbour {
 protected:
  Harbour() { game.Run("set tutorials.main 8\nset units.ship001 0"); }

  // Fills the first cells with ready units of these levels; 0 is a free cell.
  void Lay(const std::vector<int64_t>& levels) {
    // Cells past the end of the list keep what they hold: 5 laid over 1, 2, 3, 4 leaves 5, 2, 3,
    // 4. A list longer than the board throws in Cell.
    for (size_t index = 0; const int64_t level : levels) {
      Cell(index++).SetUnit(level ? Unit(level).referenceId : "", UnitAction::BoughtFast);
    }
    game.Frames(2);
  }

  static std::vector<int64_t> Levels() {
    std::vector<int64_t> levels;
    for (const DataSlot* cell : Board()->Records()) levels.push_back(LevelIn(*cell));
    return levels;
  }
};

using Cells = std::vector<int64_t>;

}  // namespace Qavo::Merge

/*
 * Plays the paint mode through its pages, keys and swipes, and searches its levels for places
 * where the player could get stuck. The search follows the field's own GetPath, so it knows the
 * same walls as the unit does; the same list of rolls proves that a level can be finished and
 * tells PaintEverything where to swipe. The fixture starts a fresh game for each test and leaves
 * it on the main page, from where Play() opens the level, while GoToLevel() picks another one
 * first.
 */
#include <deque>
#include <set>

#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "games/modes/paint/data/skins.h"
#include "games/modes/paint/game_controller.h"
#include "games/modes/paint/register.h"
#include "games/modes/paint/ui/level_windows.h"

namespace Qavo::Paint {
namespace {

constexpr const char* kDirections[] = {"up", "down", "left", "right"};

struct Roll {
  CellPath path;
  std::vector<const char*> swipes;  // from where the search began, this roll's own included
};

// Every roll that can be made after any swipes from `from`, the nearest first.
std::vector<Roll> RollsFrom(const FieldDaubry& field, const CellDaubry* from) {
  std::vector<Roll> rolls;
  std::set<const CellDaubry*> seen{from};
  // A breadth-first search: each stop waits in the queue with the swipes that led to it, so
  // shorter ways come out first.
  std::deque<std::pair<const CellDaubry*, std::vector<const char*>>> stops{{from, {}}};
  for (; !stops.empty(); stops.pop_front()) {
    for (const char* direction : kDirections) {
      Roll roll{field.GetPath(stops.front().first, direction), stops.front().second};
      // An empty path means a wall stands right there, so there is no roll to record.
      if (roll.path.empty()) continue;
      roll.swipes.push_back(direction);
      // A stop is queued only the first time it is reached, which ends the search on a ring. The
      // roll itself is kept either way, as it may cross cells that no other roll does.
      if (seen.insert(roll.path.back()).second) stops.emplace_back(roll.path.back(), roll.swipes);
      rolls.push_back(std::move(roll));
    }
  }
  return rolls;
}

// If every cell stays within reach wherever the unit stops, the player can always paint the rest one by one.
bool NeverStrands(const FieldDaubry& field) {
  // The start is added by hand, because perhaps no roll ends on it.
  std::set<const CellDaubry*> stops{field.GetStart()};
  for (const Roll& roll : RollsFrom(field, field.GetStart())) stops.insert(roll.path.back());
  return std::ranges::all_of(stops, [&](const CellDaubry* stop) {
    // The start counts as reached from everywhere, since the unit stands on it when the level
    // begins.
    std::set<const CellDaubry*> reached{field.GetStart()};
    for (const Roll& roll : RollsFrom(field, stop)) reached.insert(roll.path.begin(), roll.path.end());
    return reached.size() == field.cells.size();
  });
}

class PaintTest : public ::testing::Test {
 protected:
  PaintTest() { game.Run("until page PrivatePolicy\nwait 0.5\ntap Agree\nuntil visible Home/Play"); }

  static GameControllerDaubry& Controller() { return *Scene::FindComponent<GameControllerDaubry>(); }

  void Play() { game.Run("wait 0.2\ntap Home/Play\nuntil page GameMode"); }

  void Swipe(const char* direction) {
    // Goes straight to the unit, past the reading of input, and returns only when the roll is
    // over, so that calls can follow one another without a swipe being lost.
    Controller().currentUnit->Move(direction);
    while (Controller().currentUnit->IsWalking()) game.Frames();
  }

  void PaintEverything() {
    const FieldDaubry& field = *Controller().currentLevel;
    // Makes the rolls take next to no game time, which the tests of the level's clock depend on.
    Controller().currentUnit->speed = 1000;
    while (!field.keyCells.empty()) {
      // Searched anew in each round, as the last swipes have moved the unit and painted cells.
      const std::vector<Roll> rolls = RollsFrom(field, Controller().currentUnit->currentCell);
      // The first match is also among the nearest, so the unit takes few swipes to reach an
      // unpainted cell.
      const auto useful = std::ranges::find_if(rolls, [](const Roll& roll) {
        return std::ranges::any_of(roll.path, [](const auto& cell) { return !cell->marked; });
      });
      // A failed assertion leaves this method only, not the test that called it; it also keeps the
      // line below from reading past the end.
      ASSERT_NE(useful, rolls.end());
      for (const char* direction : useful->swipes) Swipe(direction);
    }
  }

  // The index counts from zero, so 4 is the level that the player sees as the fifth.
  void GoToLevel(int64_t index) {
    LevelProgress()->current = index;
    Hub::RequestPage(Page::GameMode);
    Hub::RequestPage(Page::Base);
    game.Frames(4);
  }

  Drive::Driver game{{"paint", &Register}};
};

TEST_F(PaintTest, EveryLevelCanBeFinishedFromEveryPosition) {
  const int64_t count = std::ssize(LevelProgress()->Items());
  EXPECT_GE(count, 40);
  size_t earlierCells = 0;
  for (int64_t index = 0; index < count; ++index) {
    SCOPED_TRACE(fmt::format("level {}", index + 1));
    GoToLevel(index);
    const FieldDaubry& field = *Controller().currentLevel;
    EXPECT_EQ(field.Owner()->name, fmt::format("Level_{:02}(Clone)", index + 1));
    EXPECT_TRUE(NeverStrands(field));
    // The exchange hands back the size of the level before and stores this one's, so each level is
    // held against its neighbour; the first is held against 0.
    EXPECT_GE(field.cells.size(), std::exchange(earlierCells, field.cells.size()));
  }
}

TEST_F(PaintTest, TheSolverSeesATrap) {
  // The first level is a ring: cut it, one way only, just after the start's corner.
  game.Frames(4);
  FieldDaubry& field = *Controller().currentLevel;
  field.GetPath(field.GetStart(), "right").back()->neightbours.clear();
  EXPECT_FALSE(NeverStrands(field));
}

TEST_F(PaintTest, SwipesAreReadOneAtATimeAndALevelEndsOnce) {
  Play();
  UnitDaubry& unit = *Controller().currentUnit;
  const Vec3 start = unit.Owner()->Position();
  // An even diagonal rolls the unit up, four units along -z. The swipe to the right comes during
  // that roll and is dropped, hence the single move.
  unit.CheckInput({5, 5});
  unit.CheckInput({9, 0});
  game.Wait(0.5);
  EXPECT_EQ(unit.Owner()->Position(), start + Vec3(0, 0, -4));
  EXPECT_EQ(MoveCounter()->value, 1);

  // The other three sides of the ring. The last roll ends one cell short of the start, which was
  // painted from the outset.
  Swipe("right");
  Swipe("down");
  Swipe("left");
  EXPECT_EQ(unit.Owner()->Position(), start + Vec3(-1, 0, 0)) << "it stops on the last key cell";
  // The level has already ended by itself on the last cell; a second end must not move the
  // progress on to 2.
  Controller().currentLevel->EndGame();
  EXPECT_EQ(LevelProgress()->current, 1);
}

// Keys pressed during a roll roll in turn once it ends; on the main page the keys leave the ball alone.
TEST_F(PaintTest, ArrowKeysRollAndKeysPressedDuringARollWaitForIt) {
  Play();
  UnitDaubry& unit = *Controller().currentUnit;
  const FieldDaubry& field = *Controller().currentLevel;
  // The three corners are worked out before a key is pressed, while the unit still stands at the
  // start.
  const CellDaubry* top = field.GetPath(unit.currentCell, "up").back();
  const CellDaubry* corner = field.GetPath(top, "right").back();
  const CellDaubry* bottom = field.GetPath(corner, "down").back();
  // The waits are far shorter than the rolls, so D, which means right, and Down both arrive while
  // the unit is on its way.
  game.Run("key Up\nwait 0.05\nkey D\nwait 0.05\nkey Down");
  EXPECT_TRUE(unit.IsWalking());
  game.Wait(2);
  EXPECT_EQ(unit.currentCell.Get(), bottom);
  EXPECT_EQ(MoveCounter()->value, 3);

  // From this corner both up and left are open, so a key that was heeded here would show in the
  // cell and in the counter.
  game.Run("key Escape\nuntil page Base within 1\nkey Up\nwait 0.1\nkey Left\nwait 1");
  EXPECT_EQ(unit.currentCell.Get(), bottom);
  EXPECT_EQ(MoveCounter()->value, 3);
  Play();
  game.Run("key Up\nwait 1");
  EXPECT_EQ(unit.currentCell.Get(), corner);
  EXPECT_EQ(MoveCounter()->value, 4);
}

// The hint and its hand stay through the first level until its first roll, and then never come back.
TEST_F(PaintTest, TheFirstLevelShowsHowToPlayUntilItsFirstRoll) {
  Play();
  game.Run("wait 2\nexpect visible Hud/Hint\nexpect visible Hud/Hand");
  game.Run("key Escape\nuntil page Base within 1");
  Play();
  game.Run("wait 0.5\nexpect visible Hud/Hint");
  // The first roll in the list starts where the unit stands, so its one swipe is sure not to meet
  // a wall.
  Swipe(RollsFrom(*Controller().currentLevel, Controller().currentUnit->currentCell).at(0).swipes.at(0));
  game.Run("wait 1\nexpect hidden Hud/Hint\nexpect hidden Hud/Hand");
  game.Run("key Escape\nuntil page Base within 1");
  Play();
  game.Run("wait 0.5\nexpect hidden Hud/Hint");
  PaintEverything();
  game.Run("until page Result\nwait 0.5\ntap Next\nuntil page Base");
  Play();
  game.Run("wait 0.5\nexpect hidden Hud/Hint\nexpect hidden Hud/Hand");
}

// Enter goes on from the result, and Space plays from the main page, but not from under a dialog.
TEST_F(PaintTest, EnterAndSpaceGoOnFromTheKeyboard) {
  game.Run("tap Home/Settings\nuntil page Settings\nwait 0.5\nkey Space\nwait 0.5\nexpect page Settings");
  game.Run("key Escape\nuntil page Base within 1\nwait 0.3\nkey Space\nuntil page GameMode within 1");
  PaintEverything();
  // The page is checked again after a pause, since the one press of Return must not start the next
  // level as well.
  game.Run("until page Result\nwait 0.5\nkey Return\nuntil page Base within 1\nwait 0.3\nexpect page Base");
  EXPECT_EQ(LevelProgress()->current, 1);
  game.Run("key Space\nuntil page GameMode within 1");
}

TEST_F(PaintTest, ASwipeAtAWallIsNoMoveButIsHeardOnceAWhile) {
  Play();
  UnitDaubry& unit = *Controller().currentUnit;
  const Vec3 start = unit.Owner()->Position();
  const int before = Audio::SoundsPlayed();
  // Ten frames of the same swipe at the wall make one sound; after the half second below, the next
  // attempt is heard again.
  for (int frame = 0; frame < 10; ++frame) {
    unit.CheckInput({-6, 1});
    game.Frames();
  }
  EXPECT_EQ(Audio::SoundsPlayed(), before + 1);
  game.Wait(0.5);
  unit.Move("left");
  EXPECT_EQ(Audio::SoundsPlayed(), before + 2);
  EXPECT_EQ(unit.Owner()->Position(), start);
  EXPECT_EQ(MoveCounter()->value, 0);
}

TEST_F(PaintTest, TheLastLevelShowsItsTimeAndLeavesNothingToSkip) {
  GoToLevel(std::ssize(LevelProgress()->Items()) - 1);
  Play();
  game.Wait(65);
  PaintEverything();
  game.Run("until page Result\nwait 0.5");
  EXPECT_TRUE(Scene::FindComponent<WindowResultDaubry>()->valueTime->text.starts_with("01:"));
  game.Run(
      "tap Next\nuntil visible Finished/Cup\nrestart\nuntil visible Finished/Cup\nexpect hidden Home/Play");

  // The play button is hidden once every level is finished, so the page is asked for directly.
  Hub::RequestPage(Page::GameMode);
  game.Run("wait 17\nexpect hidden Hud/Skip\ndrag 0.3,0.5 0.7,0.5\ntap Hud/Leave\nuntil page Base");
}

// Time on the main page is not the level's. Escape there opens the settings, and there closes them; over the
// skins it closes only the skins.
TEST_F(PaintTest, TheLevelsClockStartsOnItsPageAndEscapeOpensTheSettings) {
  // If these 90 seconds counted, the result below could not start with 00:0, which leaves room for
  // less than ten.
  game.Run(
      "wait 90\nkey Escape\nuntil page Settings within 1\nwait 0.5\nkey Escape\nuntil page Base within 1");
  Play();
  game.Wait(5);
  PaintEverything();
  game.Run("until page Result\nwait 0.5");
  EXPECT_TRUE(Scene::FindComponent<WindowResultDaubry>()->valueTime->text.starts_with("00:0"))
      << Scene::FindComponent<WindowResultDaubry>()->valueTime->text;
}

TEST_F(PaintTest, AnAdFollowsEveryNthResultFromTheSixthLevelOn) {
  game.Run("set longs.counter.adsOnEndSession 2");
  GoToLevel(4);
  // The fifth level's result is not counted, the sixth's makes 1, and the seventh's reaches the 2
  // set above and brings the ad, whose time is then no longer 0.
  for (const auto [closes, ad] : {std::pair{0, false}, {1, false}, {2, true}}) {
    Play();
    PaintEverything();
    game.Run("until page Result\nwait 0.5\ntap Next\nuntil page Base");
    game.Run(fmt::format("expect record resources.resultCloseCount == {}", closes));
    game.Run(fmt::format("expect record resources.time.interstitial {} 0", ad ? ">" : "=="));
  }
}

// The road under the maze paints the levels finished, rings the next one and shows those after it; the result
// paints the one just finished, and cheers it in its turn if it was painted.
TEST_F(PaintTest, TheRoadShowsTheLevelsDoneAndTheOneThatIsNext) {
  game.Run(
      "expect text Home/Road/Stop0/Now/Number \"1\"\nexpect hidden Home/Road/Stop0/Painted\n"
      "expect text Home/Road/Stop4/Later/Number \"5\"\nexpect hidden Home/Road/Stop0/Link");
  Play();
  PaintEverything();
  game.Run(
      "until page Result\nwait 0.8\nexpect text WindowResult/Road/Stop0/Painted/Number \"1\"\n"
      "expect visible WindowResult/Road/Stop1/Now\nexpect text Cheer/Title \"Complete!\"\n"
      "tap WindowResult/Next\nuntil page Base\nwait 0.3\nexpect text Home/Road/Stop1/Now/Number \"2\"");
  Play();
  PaintEverything();
  game.Run("until page Result\nwait 0.5\nexpect text Cheer/Title \"Spotless!\"\ntap WindowResult/Next");
  // The third is skipped, as an ad does it, and only complete.
  game.Run("until page Base\nwait 0.3");
  Play();
  Controller().currentLevel->EndGame();
  game.Run("until page Result\nwait 0.5\nexpect text Cheer/Title \"Complete!\"");

  // The five stops are a window on the road. Level 1 stands at Stop0, as nothing comes before it;
  // level 11 stands in the middle with 9 to 13 around it; the last level stands at Stop4, as
  // nothing comes after.
  GoToLevel(10);
  game.Run(
      "expect text Home/Road/Stop2/Now/Number \"11\"\nexpect text Home/Road/Stop0/Painted/Number \"9\"\n"
      "expect text Home/Road/Stop4/Later/Number \"13\"\nexpect visible Home/Road/Stop1/Link");
  const int64_t count = std::ssize(LevelProgress()->Items());
  GoToLevel(count - 1);
  game.Run(fmt::format("expect text Home/Road/Stop4/Now/Number \"{}\"", count));
  Play();
  PaintEverything();
  game.Run(
      fmt::format("until page Result\nwait 0.5\nexpect text WindowResult/Road/Stop4/Painted/Number \"{}\"\n"
                  "expect hidden WindowResult/Road/Stop4/Now",
                  count));
}

TEST_F(PaintTest, TheWornSkinIsShownAndKept) {
  game.Frames(4);
  // A handle turns false when its object is destroyed, which is how the test sees that the old
  // model is gone and not merely hidden.
  const Handle<SceneObject> bison = Controller().currentUnit->model;
  auto* skins = GetDatas<DataUnitsDaubry>(ReferenceType::Units);
  skins->SetCurrent(skins->Get("units.Frog"));
  game.Frames();
  EXPECT_FALSE(bison);
  game.Run("restart\nuntil visible Home/Play\nwait 0.2");
  EXPECT_EQ(Controller().currentUnit->model->name, "units.Frog(Clone)");

  // The second page is the one to go to when the first is closed.
  Hub::RequestPage(Page::SkinUnlocked, Page::Inventory);
  game.Run("wait 0.5\ntap WindowSkinUnlocked/Ok\nuntil page Inventory");
}

TEST_F(PaintTest, TheCrewShowsWhichSkinsAreNotToBeHadAndSaysWhy) {
  game.Run("tap Home/Skins\nuntil page Inventory\nwait 0.5\nexpect visible WindowSkins/Note");
  game.Run("expect visible Skin1/Worn\nexpect hidden Skin1/Locked");
  for (const char* other : {"Skin2", "Skin3", "Skin4", "Skin5", "Skin6"})
    game.Run(fmt::format("expect hidden {0}/Worn\nexpect visible {0}/Locked", other));
}

TEST_F(PaintTest, SettingsThankForARatingAndStopAskingOnceGiven) {
  game.Run(
      "tap Home/Settings\nuntil page Settings\ntap WindowSettings/RateUs\nuntil page RateUs\nwait 0.5\n"
      "tap Star4\ntap WindowRateUs/Rate\nwait 0.3\nexpect visible Toast/Plate\n"
      "expect text Toast/Plate/Text \"Thank you for your rating!\"");
  game.Run("until page Base\ntap Home/Settings\nuntil page Settings\nexpect hidden WindowSettings/RateUs");
}

TEST(PaintDesign, RecordsReadFromADictionaryAreNumberedAndFilledIn) {
  Json entries = Json::Array();
  // Orders 0 and 9 leave a gap on purpose: on reading, the second record becomes levels.1 with
  // order 1, but its prefab still follows the 9 that was written, as Level_10.
  for (const int order : {0, 9}) {
    ReferenceLevelDaubry level;
    level.order = order;
    level.id = "bison";
    entries.Push(level.Serialize());
  }
  Json dictionary = Json::Object();
  dictionary.Set("items", entries);

  const auto levels = FromDictionary<ReferenceLevelsDaubry>(dictionary);
  EXPECT_EQ(levels->Get("levels.0")->prefab, "Prefabs/Levels/Level_01");
  EXPECT_EQ(levels->Get("levels.1")->prefab, "Prefabs/Levels/Level_10");
  EXPECT_EQ(levels->Get("levels.1")->order, 1);

  // The same entries read as skins take their prefab and the id of their price from the written
  // id, not from the order.
  const auto skin = FromDictionary<ReferenceUnitsDaubry>(dictionary)->items.back();
  EXPECT_EQ(skin->order, 1);
  EXPECT_EQ(skin->prefab, "Prefabs/Units/bison");
  EXPECT_EQ(skin->price->id, "bison.price");
}

}  // namespace
}  // namespace Qavo::Paint

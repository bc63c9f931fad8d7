/*
 * Plays the game through its screens and checks that what the player sees agrees with the records
 * underneath. A test usually lays out the board or sets a record, acts through the driver's script
 * or a drag, lets game time pass, and then reads both the views and the profile. Views lag behind
 * records by a frame or an animation, so the waits between the steps matter: a check made too
 * early would read the state before the action. Some tests reach into a view or its reference data
 * to force a case that play would seldom bring.
 */
#include "core/data/data_quest.h"
#include "core/data/data_top.h"
#include "core/interfaces/localization.h"
#include "engine/platform/application.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "games/merge/data/local_leaderboard.h"
#include "games/merge/harbour.h"
#include "games/merge/track/flying_bonus.h"
#include "games/merge/track/item_runner.h"
#include "games/merge/ui/career_items.h"
#include "games/merge/ui/window_quests.h"
#include "games/merge/ui/window_roulette.h"
#include "ui/hub.h"
#include "ui/panels/time_bonus_checker.h"

namespace Qavo::Merge {
namespace {

using Screens = Harbour;

TEST_F(Screens, ADropMovesSwapsMergesOrDoesNothing) {
  const std::pair<Cells, Cells> cases[] = {{{1, 0, 0, 0}, {0, 1, 0, 0}},
                                           {{1, 2, 0, 0}, {2, 1, 0, 0}},
                                           {{1, 1, 0, 0}, {0, 2, 0, 0}},
                                           {{50, 50, 0, 0}, {50, 50, 0, 0}}};
  for (const auto& [before, after] : cases) {
    Lay(before);
    Drag(Cell(0), Cell(1));
    // Lets the drop's animation end, so that the next case is not laid over a ship that is still
    // moving.
    game.Wait(0.5);
    EXPECT_EQ(Levels(), after);
  }
  // Two of the finest ship stay, and the player is told why.
  Lay({50, 50});
  Drag(Cell(0), Cell(1));
  game.Run(R"(expect message ShowWarning
              until text Plate/Text "This is the finest ship afloat: it merges no further." within 0.5)");
  // A twin out at sea stays there, and the player is told how to merge the two.
  Lay({1, 1});
  Cell(1).SetState(UnitState::Busy);
  Drag(Cell(0), Cell(1));
  // The last line checks that the dragged ship has let go of the pointer after the refusal, not
  // just that the records are unchanged.
  game.Run(R"(expect message ShowWarning
              until text Plate/Text "This ship is at sea: tap it to call it back, then merge." within 0.5
              wait 0.5
              expect hidden Finger/Ship)");
  EXPECT_EQ(Levels(), (Cells{1, 1, 0, 0}));
}

TEST_F(Screens, TheHeaderFollowsAChangeOfLanguageButATypedNameStays) {
  auto* localization = Instance<ILocalization>();
  ASSERT_NE(localization, nullptr);
  game.Run(R"(expect text ItemExperience/Name "Captain"
              expect text Income "0/sec")");
  // The default name and the unit of the income both follow the language. Once a name is typed,
  // the switch back to English must leave it alone, even though the header is written anew.
  localization->SetSystemLanguage(SystemLanguage::Russian);
  game.Run(R"(wait 0.1
              expect text ItemExperience/Name "Капитан"
              expect text Income "0/сек"
              set strings.login "Ahab"
              wait 0.1
              expect text ItemExperience/Name "Ahab")");
  localization->SetSystemLanguage(SystemLanguage::English);
  game.Run(R"(wait 0.1
              expect text ItemExperience/Name "Ahab")");
}

// Escape means something else on each page: it leaves the shop for the harbour, opens the question
// on the harbour, and on the question counts as Stay. Only Leave asks the application to quit.
TEST_F(Screens, EscapeOnTheHarbourAsksBeforeTheGameEnds) {
  game.Run(R"(tap Shop
              until page Shop
              wait 0.3
              key Escape
              until page Main
              wait 0.3
              expect page Main
              key Escape
              until page ExitMenu
              wait 0.3
              tap Stay
              until page Main
              key Escape
              until page ExitMenu
              key Escape
              until page Main)");
  EXPECT_FALSE(Application::IsQuitRequested());
  game.Run("key Escape\nuntil page ExitMenu\nwait 0.3\ntap Leave\nwait 0.5");
  EXPECT_TRUE(Application::IsQuitRequested());
  // The request belongs to the application and not to this test's driver, so it is taken back
  // before another test runs in the same process.
  Application::CancelQuit();
}

TEST_F(Screens, NothingThatHappensDuringAMergeLosesAUnit) {
  Lay({2});  // so that no news of it interrupts
  // Each case must end as if nobody had interfered. The second drop, for one, would swap a 1 with
  // the new 2 and give 0, 1, 2, 0 if a merging cell took part in it.
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"a second drop", [&] { Drag(Cell(2), Cell(1)); }},
      {"a move", [&] { Drag(Cell(1), Cell(3)); }},
      {"a swap", [&] { Drag(Cell(1), Cell(2)); }},
      {"a rebuild", [&] { Board()->IncrementSlots(1); }},
      {"a quit", [&] { game.Run("restart\nuntil visible Board"); }},
  };
  for (const auto& [what, interrupt] : interruptions) {
    // Merges give experience, and experience raises the captain, so it goes back to 0 for each
    // case instead of adding up over the loop.
    Resource("experience").Set(0);
    Lay({1, 1, 1, 0});
    // Read after Lay and before the drag, so that only the merge itself lies between the two
    // counts.
    const int64_t made = Unit(2).ownNumber;
    Drag(Cell(0), Cell(1));
    // The records hold the merge at once; only its view still bumps.
    ASSERT_EQ(LevelIn(Cell(1)), 2);
    ASSERT_TRUE(Scene::FindComponent<PanelSlots>()->ViewOf(&Cell(1))->unit->Merging());
    interrupt();
    game.Wait(0.5);
    Cells levels = Levels();
    // The rebuild adds a fifth cell, which is cut off so that one expected board serves all the
    // cases.
    levels.resize(4);
    EXPECT_EQ(levels, (Cells{0, 2, 1, 0})) << what;
    EXPECT_EQ(Unit(2).ownNumber, made + 1) << what;
  }
}

TEST_F(Screens, ANewKindIsToldOfEvenWhenItsMergeViewGoesMidBump) {
  Lay({1, 1});
  // Makes the coming ship the first of its kind, which is what calls for the news page.
  Unit(2).ownNumber = 0;
  Drag(Cell(0), Cell(1));
  ItemUnitMergeGames* view = Scene::FindComponent<PanelSlots>()->ViewOf(&Cell(1))->unit;
  ASSERT_TRUE(view->Merging());
  Destroy(view->Owner());  // its bump never ends
  game.Run("until page NewResearch");
  EXPECT_EQ(Unit(2).ownNumber, 1);
}

TEST_F(Screens, RunnersTakeTheMiddleLaneAndPayHoweverFastTheyAre) {
  Board()->IncrementSpawns(1);
  Lay({1, 2, 3, 4});
  for (const int lane : {1, 2, 0}) {
    // Each launch makes one more ship busy, so the count is also the index of the next ship still
    // in its berth: 0, 1, then 2.
    game.Drag(PointOf(Cell(Board()->BusyCount())), Drive::Locate("Track"), 0.05);
    EXPECT_EQ(Drive::Matches(fmt::format("ItemWay[{}]/Ship", lane)).size(), 1u) << lane;
  }
  // All three lanes are taken, so the fourth ship has to stay where it is.
  game.Drag(PointOf(Cell(3)), Drive::Locate("Markers"), 0.05);
  EXPECT_EQ(Board()->BusyCount(), 3);

  for (auto* runner : Scene::FindComponents<ItemUnitSpawnMergeGames>()) runner->speed = 25000;
  game.Run("until message Earnings within 0.5");
}

// With every lane taken, a ship that passes one of the next lane hides at most a third of it, and the buoys
// stand apart, in any window. All ten start together, side by side.
TEST_F(Screens, TenLanesKeepTheirShipsAndBuoysApart) {
  Resource("experience").Set(2700);  // captain level 20
  // The new rank reaches the board in a later frame, not in Set.
  game.Frames(2);
  ASSERT_EQ(Board()->spawns, 10);
  while (game.CurrentPage() != Page::Main) game.Run("wait 0.5\nkey Escape");
  // The rank has to have brought at least ten cells too, as Cell throws for an index past the end.
  Lay({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  for (size_t i = 0; i < 10; ++i) Cell(i).SetState(UnitState::Busy);
  for (const char* size : {"1920x1080", "2400x600", "500x1000", "480x480", "2560x1440"}) {
    game.Run(fmt::format("size {}\nwait 1.3", size));
    std::vector<Area> ships, buoys;
    for (const auto* runner : Scene::FindComponents<ItemUnitSpawnMergeGames>())
      ships.push_back(runner->icon->GetRect().ScreenArea());
    for (const char* buoy : {"Route/BuoyHome", "Route/BuoyMarket"})
      for (SceneObject* found : Drive::Matches(buoy)) buoys.push_back(Rect::Of(found)->ScreenArea());
    game.Shot(fmt::format("lanes{}", size));
    // Stops the test here on a wrong count: with no ships found, the loops over pairs below would
    // have nothing to compare and would pass.
    ASSERT_EQ(ships.size(), 10u) << size;
    for (size_t a = 0; a < ships.size(); ++a)
      for (size_t b = a + 1; b < ships.size(); ++b)
        EXPECT_LE(std::max(0.f, ships[a].Intersection(ships[b]).h), ships[a].h / 3)
            << size << " ships " << a << " " << b;
    for (size_t a = 0; a < buoys.size(); ++a)
      for (size_t b = a + 1; b < buoys.size(); ++b)
        EXPECT_TRUE(buoys[a].Intersection(buoys[b]).Empty()) << size << " buoys " << a << " " << b;
  }
}

TEST_F(Screens, FastBuyOnAFullBoardTakesNothingAndSaysWhy) {
  Lay({1, 2, 3, 4});
  // The second tap starts the notice's time again. It is still up 1.5 s after that tap, about 3 s
  // after the first, and gone within 0.8 s more, so one tap shows it for between 1.5 and 2.3 s.
  game.Run(R"(set resources.gold 1000
              tap FastBuy
              until visible NoRoom within 0.3
              wait 1.5
              tap FastBuy
              wait 1.5
              expect visible NoRoom
              until hidden NoRoom within 0.8
              expect record resources.gold == 1000)");
}

TEST_F(Screens, TheRanksGrowTheBoardAndTheTrackToTheirLimits) {
  // Far more experience than the ranks need, so the board stops at its limit of 15 cells and the
  // track at 10 lanes.
  Resource("experience").Set(1e6);
  game.Frames(2);
  EXPECT_EQ(Scene::FindComponents<ItemSlotMergeGames>().size(), 15u);
  EXPECT_EQ(Board()->spawns, 10);
}

TEST_F(Screens, EachFlyingBonusGivesWhatItOffers) {
  Resource("gems").Set(8);
  // Taken before the purchases, as the measure for both the tripled income and the return to
  // normal.
  const double earning = Unit(1).CurrentEarning();
  for (DataRandomBonus* bonus : Profile().randomBonuses->Records())
    EXPECT_TRUE(bonus->Buy(&Profile(), false));
  EXPECT_EQ(Resource("gems").value, 0);
  EXPECT_NEAR(Unit(1).CurrentEarning() / earning, 3, 0.0001);
  game.Wait(3);
  // One of the bonuses sends golden boxes, and three seconds are enough for them to fill every
  // cell of the empty board.
  for (const DataSlot* cell : Board()->Records())
    EXPECT_TRUE(cell->Holds(UnitState::Hidden) && cell->boxType == UnitBoxType::Gold);
  game.Run("clock 61\nwait 1.1");
  EXPECT_EQ(Unit(1).CurrentEarning(), earning);
}

TEST_F(Screens, ABoostsEffectPlaysWhileItLastsAndItsEndIsTold) {
  DataTimeBonus& speed = *GetData<DataTimeBonus>(ReferenceType::TimeBonuses, "timeBonuses.speed");
  const ParticleSystem* tailwind = nullptr;
  for (const TimeBonusChecker* checker : Scene::FindComponents<TimeBonusChecker>())
    if (checker->timeBonusId == speed.referenceId) tailwind = checker->effect.Get();
  ASSERT_NE(tailwind, nullptr);
  EXPECT_FALSE(tailwind->IsEmitting());

  speed.Activate();
  speed.Activate();  // a second one lengthens the first, and its end is told once all the same
  game.Frames(1);
  EXPECT_TRUE(tailwind->IsEmitting());
  int told = 0;
  const Object listener;
  speed.OnChangedItem.Add(&listener, [&told] { ++told; });
  // The two activations last about 300 s together. This stops just past 299, with the effect still
  // on and nobody told, and the next 1.1 s crosses the end.
  game.Run("clock 298\nwait 1.1");
  EXPECT_TRUE(tailwind->IsEmitting());
  EXPECT_EQ(told, 0);
  game.Run("wait 1.1");
  EXPECT_FALSE(tailwind->IsEmitting());
  EXPECT_GE(told, 1);
  // Then the checker stops asking.
  const int then = told;
  game.Run("wait 3");
  EXPECT_EQ(told, then);
}

TEST_F(Screens, TheRichestCaptainsClimbTheBoardAndWinTheirMedalsOneByOne) {
  const auto* board = Scene::FindComponent<LocalLeaderboard>();
  ASSERT_NE(board, nullptr);
  // Places count from 0 for the richest, so someone with nothing stands behind 2000 others.
  EXPECT_EQ(board->PlaceOf(0), 2000);
  EXPECT_EQ(board->PlaceOf(1e21), 0);
  EXPECT_GT(board->PlaceOf(1e5), board->PlaceOf(1e6));

  const DataTop& top = *GetData<DataTop>(ReferenceType::Tops, "tops.earnings");
  DataQuest& medals = *GetData<DataQuest>(ReferenceType::Quests, "quests.rating001");
  EXPECT_EQ(medals.state, QuestState::Started);
  // The board ranks by the gold earned in this run, or held if that is more.
  Resource("gold").Increment(1e8);
  // The board does not rank anew at once, so the quest and the top are read only after this wait.
  game.Wait(2.5);
  const int64_t place = board->PlaceOf(1e8);
  ASSERT_LT(place, 250);
  EXPECT_EQ(top.Place(), place);
  // The quest counts places from 1, while the board counts them from 0.
  EXPECT_EQ(medals.amount, place + 1);
  EXPECT_EQ(medals.state, QuestState::Completed);

  Hub::RequestPage(Page::Career);
  game.Run("wait 0.5\nexpect visible Standing\ntap TabGlory\nwait 0.2");
  // A medal not yet won shows a sprite whose name ends in "Off"; the others count as lit.
  const auto lit = [] {
    int count = 0;
    for (const ItemAwardMergeGames* award : Scene::FindComponents<ItemAwardMergeGames>())
      count += !award->icon->sprite->name.ends_with("Off");
    return count;
  };
  EXPECT_EQ(lit(), 1);
  // Each claim moves on to the next medal, which the same place has won as well, up to the fourth.
  for (const int shining : {2, 3, 3}) {
    // The third claim leads to a grade that this place has not reached. The number of lit medals
    // therefore stays at 3, the quest is back to Started, and one more claim is refused.
    EXPECT_TRUE(medals.Collect(&Profile()));
    EXPECT_EQ(lit(), shining);
  }
  EXPECT_EQ(medals.state, QuestState::Started);
  EXPECT_FALSE(medals.Collect(&Profile()));
}

// Uses the plain fixture, since the other one has already moved the tutorial on. With no ships
// there is nothing to point at; two of them bring the hand back, and merging them takes the
// tutorial from step 3 to 4.
TEST_F(NewHarbour, TheTutorialWaitsWithoutPointingWhileItsTargetIsMissing) {
  game.Run(
      "set tutorials.main 3\nset units.ship001 0\nwait 0.2\nexpect hidden Hand\nexpect hidden Highlight");
  game.Run("set units.ship001 2\nuntil visible Hand within 0.2");
  Drag(Cell(0), Cell(1));
  game.Run("until record tutorials.main == 4 within 1");
}

TEST_F(Screens, FlightsComeOnlyWhenTheyCanAndAreForgottenOnceGone) {
  Lay({6});
  auto* panel = Scene::FindComponent<PanelRandomBonus>();
  panel->Spawn();
  ASSERT_TRUE(Scene::FindComponent<ItemRandomBonus>());
  // Longer than a flight takes, so the bonus leaves without being tapped.
  game.Wait(24);
  EXPECT_FALSE(Scene::FindComponent<ItemRandomBonus>());
  // A flight listens to its bonus while it lasts. One listener left on each means that the flight
  // took its own away when it went.
  for (DataRandomBonus* bonus : Profile().randomBonuses->Records())
    EXPECT_EQ(bonus->OnChangedItem.Count(), 1u);

  const Testing::LogCapture log;
  // A way without points: the flight is refused with a message in the log. The way stays like this
  // for the last call, which must still report that the emptied list has no bonus.
  panel->way = SceneObject::Create("Nowhere")->AddComponent<Way>();
  panel->Spawn();
  GetRefs<ReferenceRandomBonuses>(ReferenceType::RandomBonuses)->SetList({});
  panel->Spawn();
  EXPECT_TRUE(log.Has("needs two points") && log.Has("no bonus"));
  EXPECT_FALSE(Scene::FindComponent<ItemRandomBonus>());
}

// Opens the wheel with its outcome fixed: one reward keeps a weight and the others get 0, so a
// spin can end in one place only. The weights are changed in the table that the game itself reads,
// which lets the tests drain or empty it as well.
class Wheel : public Harbour {
 protected:
  Wheel() {
    Hub::RequestPage(Page::Roulette);
    game.Wait(0.4);
    window = Scene::FindComponent<WindowRoulette>();
    for (const auto& reward : Table().items) reward->weight = 0;
    Table().items[4]->weight = 1;  // twenty gems
  }

  static ReferenceRewardsWeight& Table() {
    return *Profile().roulettes->Records().front()->Reference()->rewards;
  }

  Handle<WindowRoulette> window;
};

TEST_F(Wheel, LandsOnItsRewardEvenWhenEachFrameStepsOverIt) {
  // At 60 frames a second the wheel turns by 45 in each frame, and it reaches that speed within a
  // second. It must still stop with the place of its reward pointing straight up.
  window->acceleration = window->rotationSpeed = 45 * 60;
  game.Run("tap ForPrice\nuntil page CongratulationRoulette within 6\nexpect record resources.gems == 20");
  EXPECT_NEAR(window->rewardPlaces[4]->Up().y, 1, 0.0001);
}

TEST_F(Wheel, PaysASpinThatAQuitCutsShort) {
  // The player starts with 5 gems, the spin costs 5 and the reward is 20, so exactly 20 shows that
  // the reward was paid once and the price was not given back.
  game.Run("tap ForPrice\nwait 1\nrestart\nuntil visible Board\nexpect record resources.gems == 20");
}

TEST_F(Wheel, TakesNothingWhenItsRewardsDoNotSuitItsPlaces) {
  // One place fewer than there are rewards: the spin is refused before the price is taken, and the
  // 5 gems stay.
  window->rewardPlaces.pop_back();
  game.Run("tap ForPrice\nwait 0.3\nexpect record resources.gems == 5");
  Table().SetList({});
  game.Run("tap ForAd\nwait 0.3\nexpect record resources.ads == 0");
}

TEST_F(Screens, AQuestWithoutACurrentGradeHasNoCell) {
  // Set before the page opens, because the page decides which cells to make when it is shown.
  Profile().quests->Get("quests.dailyMerges")->level = 99;
  Hub::RequestPage(Page::Quests);
  game.Run("wait 0.4\nexpect hidden quests.dailyMerges\nexpect visible quests.dailyAds");
}

TEST_F(Screens, AQuestWhereLessIsBetterFillsItsBarAsItComesDown) {
  auto& rating = *GetData<DataQuest>(ReferenceType::Quests, "quests.rating001");
  auto& merges = *GetData<DataQuest>(ReferenceType::Quests, "quests.merges");
  Hub::RequestPage(Page::Quests);
  game.Run("wait 0.4");
  const auto cell = [](std::string_view id) {
    return Scene::Find(std::string(id))->GetComponent<ItemQuestMergeGames>();
  };
  // For a rank the bar is the goal divided by the amount, 1000 / 4000 = 0.25, so it grows as the
  // number falls. An ordinary quest divides the other way, 3 / 5 = 0.6.
  for (const auto& [amount, shown, bar] :
       {std::tuple{4000.0, "4000/1000", 0.25f}, {1500.0, "1500/1000", 0.6667f}}) {
    rating.SetAmount(amount);
    EXPECT_EQ(cell("quests.rating001")->txtProgress->text, shown);
    EXPECT_NEAR(cell("quests.rating001")->sliderProgress->Value(), bar, 0.001);
  }
  merges.SetAmount(3);
  EXPECT_EQ(cell("quests.merges")->txtProgress->text, "3/5");
  EXPECT_NEAR(cell("quests.merges")->sliderProgress->Value(), 0.6, 0.001);
}

TEST_F(Screens, TheNameWindowAlwaysLeadsSomewhere) {
  // Closing goes back to the page that was named in the request, and to the career when none was.
  for (const auto& [from, to] : {std::pair{Page::None, Page::Career}, std::pair{Page::Main, Page::Main}}) {
    Hub::RequestPage(Page::EditUserName, from);
    game.Run("wait 0.4\ntap WindowName/Close\nwait 0.2");
    EXPECT_EQ(game.CurrentPage(), to);
  }
}

TEST_F(Screens, TheExchangeTakesOnlyWholeNumbersAndKeepsWhatIsBeingTyped) {
  Hub::RequestPage(Page::CurrencyExchange);
  game.Wait(0.4);
  auto* field = Scene::FindComponent<InputField>();
  // The cases build on each other: a refused text puts back the 1,234 accepted first. A negative
  // number is not refused but raised to 1.
  const std::pair<const char*, const char*> cases[] = {
      {"1,234", "1,234"}, {"12abc", "1,234"}, {"1e3", "1,234"}, {"", "1,234"}, {"-5", "1"}, {"40", "40"}};
  for (const auto& [typed, shown] : cases) {
    game.Run("tap Choice/Amount");
    field->SetValue(typed);
    // A change of gold while the field is being edited must not write over the text before Return
    // takes it.
    Resource("gold").Increment(1);
    game.Run("key Return");
    EXPECT_EQ(field->Value(), shown) << typed;
  }
}

TEST_F(Screens, EveryFifthClosingOfTheShopTriesAnAdButNotAtFirst) {
  const auto visit = [&] {
    Hub::RequestPage(Page::Shop);
    Hub::RequestPage(Page::Main);
  };
  // A visit right after the start is not counted at all, so the five closings below begin from 0.
  visit();
  EXPECT_EQ(Resource("shopCloseCount").value, 0);
  // Lets 31 seconds of play go by, after which closings count.
  for (int i = 0; i < 100; ++i) Scene::Step(0.31f);
  for (int closing = 1; closing <= 5; ++closing) {
    visit();
    EXPECT_EQ(Resource("timeShopCloseAds").value > 0, closing == 5);
  }
}

TEST_F(Screens, TheShopScrollsToTheLastShip) {
  Hub::RequestPage(Page::Shop);
  game.Run("wait 0.4\nexpect hidden units.ship050");
  // Position 0 is the bottom of the list. The last ship has not been made yet, so its name is
  // hidden behind question marks.
  Scene::Find("Ships")->GetComponent<ScrollView>()->SetVerticalPosition(0);
  game.Run("wait 0.1\nexpect text units.ship050/Name \"??????\"\nexpect hidden units.ship001");
}

TEST_F(Screens, ARequestForARatingWaitsBehindTheOfflineGold) {
  // Makes levels 1 to 4 before the 5, so that the chain of ships has no gap. The second call
  // replaces only the ship in cell 0, which then goes to sea to earn during the 60 seconds away.
  Lay({1, 2, 3, 4});
  Lay({5});
  Cell(0).SetState(UnitState::Busy);
  game.Run("restart 60\nuntil page OfflineEarning\nwait 1\ntap Take\nuntil page RateUs within 1");
}

}  // namespace
}  // namespace Qavo::Merge

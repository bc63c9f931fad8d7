/*
 * Plays the farm through its interface and checks the pages, popups, beds, sounds and layouts that
 * a player meets. A test puts its state in place through the fixture, runs a script of taps and
 * expectations, and then reads the records or the scene for what the script cannot express. Scene
 * objects are found by name from the root of the interface, so renaming one breaks the tests that
 * look for it. The loading window and the picture layouts are tested without the fixture.
 */
#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "farm_fixture.h"
#include "games/farm/ui/item_slot.h"
#include "games/farm/ui/window_popups.h"
#include "ui/tweens/tween_services.h"

namespace Qavo::Farm {
namespace {

SceneObject* OnScreen(std::string_view name) { return Instance<IUI>()->Root()->FindDeep(name); }
SlotAnimations& Pictures() { return *OnScreen("slot.0")->GetComponent<SlotAnimations>(); }

int PartsOwned() {
  int parts = 0;
  // A level counts as four parts, so the total still grows when parts are turned into a level:
  // three parts at level 0 make 3 + 4 = 7, none at level 1 make 0 + 8 = 8.
  for (const DataPlant* plant : Player::Plants()->Records())
    parts += plant->UnlockedParts() + 4 * (plant->level + 1);
  return parts;
}

TEST_F(FarmTest, ABoxCostsWhatItShowsAndKeepsItsPartWhenDismissedAtOnce) {
  const int parts = PartsOwned();
  // The price triples with each box: 4500 gold pays 1000 and then 3000, which leaves 500. The
  // short wait at the end stops while the second prize is still being shown.
  Play(R"(set resources.gold 4500
          tap WindowTopRight/Crops
          expect text actions.lootBox.single/Price 1.00k
          tap actions.lootBox.single/Buy
          tap Opened
          expect record resources.gold == 3500
          expect text actions.lootBox.single/Price 3.00k
          tap actions.lootBox.single/Buy
          wait 0.05)");
  EXPECT_EQ(OnScreen("Prize")->ChildCount(), 1);
  Play("key Escape\n expect page Base");
  // One part for each box, the second one included, though its page was closed early.
  EXPECT_EQ(PartsOwned(), parts + 2);

  // Clicks that get through without the money open nothing.
  for (const char* offer : {"actions.lootBox.single", "actions.lootBox.golden"})
    OnScreen(offer)->GetComponentInChildren<Button>(Inactive::Include)->onClick();
  // The handlers were called directly, past whatever a tap on the screen would have to get
  // through, so the refusal has to come from the purchase itself.
  EXPECT_EQ(PartsOwned(), parts + 2);
  EXPECT_EQ(Player::LootBoxes()->owned, 0);
  // Three times the last price of 3000; the refused clicks have not raised it further.
  EXPECT_EQ(Player::LootBoxes()->CurrentPrice(), 9000);
}

TEST_F(FarmTest, APackFillsTheStoreAndTheFirstOfferOpensIt) {
  // One box is opened on the way, so the 9 left over mean that the store held ten.
  Play(R"(set resources.gems 50
          tap WindowTopRight/Crops
          tap Offers/actions.lootBox.common/Buy
          tap actions.lootBox.free/Buy
          tap Opened
          expect text actions.lootBox.free/Boxes/Count 9)");
}

TEST_F(FarmTest, EscapeLeavesOnePageAtATimeAndSpendsNothing) {
  Carrots();
  SetGrade("pBonus.automation.0", 1);
  // Escape is pressed once over a purchase that waits for an answer and once over the odds, and
  // each time it must land on the page beneath, not on the farm. The gems stay at 50 because the
  // purchase was never confirmed.
  Play(R"(set resources.gems 50
          tap WindowResources/Gems
          tap PageGems/timeWarps.short/Buy
          key Escape
          expect page Shop
          key Escape
          tap WindowTopRight/Crops
          tap Odds
          key Escape
          expect page Crops
          expect record resources.gems == 50)");
}

TEST_F(FarmTest, EscapeOnTheFarmAsksBeforeTheGameEnds) {
  // Sowing is left for the garden first, as its Done button does.
  Play(R"(tap WindowBotLeft/Mode
          until page Plant
          key Escape
          until page Base within 1
          wait 0.3
          key Escape
          until page ExitMenu
          expect visible slot.0
          wait 0.3
          tap Stay
          until page Base
          key Escape
          until page ExitMenu
          key Escape
          until page Base)");
  // Both ways back, the Stay button and a second Escape, have been used by now, and neither may
  // leave a request behind.
  EXPECT_FALSE(Application::IsQuitRequested());
  Play("key Escape\n until page ExitMenu\n wait 0.3\n tap Leave\n wait 0.5");
  EXPECT_TRUE(Application::IsQuitRequested());
  // The request is reached through static calls and not through the fixture's game, so it is taken
  // back here and cannot reach a later test.
  Application::CancelQuit();
}

TEST_F(FarmTest, TheSunsEndDoesNotInterruptAHarvest) {
  Player::BonusSun()->Activate();
  Hub::RequestPage(Page::Harvest);
  Hub::Send(Message::ToHarvest);
  Play("clock 31\n wait 1.1\n expect page Harvest");
}

TEST_F(FarmTest, OnlyAGrownPlantCanBePicked) {
  Play("tap slot.0\n wait 0.1");
  EXPECT_EQ(OnScreen("WindowPickPlant")->FindDeep("Cards")->ChildCount(), 6);
  const Vec2 cabbage = Rect::Of(OnScreen("plants.cabbage"))->WorldCenter();
  // The cabbage has a card but has not been grown yet, so a tap on its middle must leave the bed
  // empty. The radish tapped next shows that the cards were still open to a valid choice.
  game.Tap(cabbage);
  EXPECT_FALSE(Slot(0).IsFilled());
  Play("tap plants.radish");
  EXPECT_EQ(Slot(0).plantId, "plants.radish");
}

TEST_F(FarmTest, SowingBuysByTheChosenCountAndEndsWithItsPage) {
  Carrots(12);
  // The bed goes from 12 to 20 and, with the next choice of Amount, from 20 to 25. The gold is far
  // more than enough, so the chosen count alone decides how many seeds are bought.
  Play("set resources.gold 1e9\n tap Mode\n tap Amount\n tap slot.0");
  EXPECT_EQ(Slot(0).seedsCount, 20);
  Play("tap Amount\n wait 0.2\n tap slot.0");
  EXPECT_EQ(Slot(0).seedsCount, 25);
  Play("tap Amount\n wait 0.2\n press slot.0\n wait 1\n release");
  // The repeats come ever faster, 0.5, 0.26 and 0.17 seconds apart, so the expected number holds
  // only for the one second of pressing above.
  EXPECT_EQ(Slot(0).seedsCount, 25 + 4) << "the press, and repeats after 0.5, 0.76 and 0.93 seconds";
  // Opening the shop leaves the sowing page, and closing it does not bring that page back: the
  // last tap buys nothing.
  Play("tap WindowTopRight/Shop\n tap WindowShop/Close\n wait 0.2\n tap slot.0");
  EXPECT_EQ(Slot(0).seedsCount, 29);
}

// The hand shows a new farmer the way to more seeds once they can pay for one, and leaves the choice to them
// after half a minute, or as soon as they have seen the sowing page.
TEST_F(FarmTest, TheSowHintPointsForAWhileAndNotForever) {
  Carrots();
  // Carrots leaves no gold, so the hint has to stay hidden until the 100 arrives.
  Play(
      "expect hidden WindowBotLeft/Hint\n set resources.gold 100\n wait 0.2\n expect visible "
      "WindowBotLeft/Hint");
  // The two waits make 31 seconds, just past the half minute, with a check on either side of it.
  Play("wait 25\n expect visible WindowBotLeft/Hint\n wait 6\n expect hidden WindowBotLeft/Hint");
  // More gold must not bring the hint back once its time has run out.
  Play("set resources.gold 200\n wait 60\n expect hidden WindowBotLeft/Hint");

  // A new start shows the hint again, which lets the other way of ending it be tried: entering the
  // sowing page and leaving it at once.
  Restart();
  Play("wait 1\n expect visible WindowBotLeft/Hint\n tap Mode\n wait 0.3\n tap Mode\n wait 0.3");
  Play(
      "expect hidden WindowBotLeft/Hint\n set resources.gold 300\n wait 0.2\n expect hidden "
      "WindowBotLeft/Hint");
}

TEST_F(FarmTest, APressThatDoesNothingIsStillHeard) {
  Carrots();
  Play("wait 1");
  const auto heard = [&](std::string_view lines) {
    // The counter only ever runs on, so the sounds of one script are the difference between two
    // readings.
    const int before = Audio::SoundsPlayed();
    Play(lines);
    return Audio::SoundsPlayed() - before;
  };
  // Waiting alone is silent, which ties each sound counted below to its tap.
  EXPECT_EQ(heard("wait 0.3"), 0);
  EXPECT_EQ(heard("tap slot.0\n wait 0.3"), 1) << "a growing bed";
  EXPECT_EQ(heard("tap slot.1\n wait 0.3"), 1) << "a locked bed";
  EXPECT_EQ(heard("tap Mode\n wait 0.3"), 1);
  EXPECT_EQ(heard("tap slot.0\n wait 0.3"), 1) << "seeds that cost too much";
  // The presses were heard, but none of them bought, sowed or earned anything.
  EXPECT_EQ(Slot(0).seedsCount, 1);
  EXPECT_FALSE(Slot(1).IsFilled());
  EXPECT_EQ(Player::Gold()->value, 0);
}

TEST_F(FarmTest, ASwipeCollectsEveryBedItCrosses) {
  Carrots();
  // This pays for the tomatoes in the second bed. The 34 expected at the end is the change from it
  // together with the income of both beds, so missing either bed would show.
  Player::Gold()->Set(120);
  Slot(1).SetPlant("plants.tomato", Payer());
  Play("wait 4.1\n drag slot.0 slot.1 0.5\n expect record resources.gold == 34");
}

TEST_F(FarmTest, ALuckyCollectionDropsExperienceAndStartsTheOddsAnew) {
  Carrots();
  // High enough for a single collection to bring the drop, so the test does not depend on luck.
  Player::Slots()->incomeCollectedTimes = 98.5;
  Play("wait 2.1\n tap slot.0\n expect message ExpCollected\n expect record resources.experience == 50");
  EXPECT_EQ(Player::Slots()->incomeCollectedTimes, 0);
}

TEST_F(FarmTest, ACountModeChosenOverAnEmptyBedLeavesNoStaleLabel) {
  Carrots();
  Play("tap Mode\n tap Amount\n tap Amount\n wait 3.3\n expect text slot.0/Count +1");
  // The count is changed while the bed is empty. When it is sown again the label has to show the 5
  // seeds of the new bed, not the +1 it showed for the old one.
  Slot(0).Clear();
  Play("tap Amount\n tap Mode");
  Carrots(5);
  Play("tap Mode\n expect text slot.0/Count 5");
}

TEST_F(FarmTest, APopupTakesTheFirstFreePlace) {
  const auto places = [] {
    std::vector<float> found;
    for (const auto* popup : OnScreen("WindowPopups")->GetComponentsInChildren<ItemPopup>())
      found.push_back(popup->GetRect()->AnchoredPosition().x);
    return found;
  };
  Carrots(25);
  // Sowing 25 seeds raises two popups, placed 680 apart.
  EXPECT_EQ(places(), (std::vector<float>{-700, -1380}));
  game.Wait(3);
  Slot(0).OnLocalProfitsModChanged();
  // Both earlier popups are gone after the three seconds, so the next one starts from the first
  // place again and does not go on to a third.
  EXPECT_EQ(places(), std::vector<float>{-700});
}

TEST_F(FarmTest, TheFieldFillsTheWindowThroughEveryResize) {
  // The window changes size within one game, so each layout has to recover from the one before it,
  // not only fit a fresh start.
  for (const char* size : {"1000x950", "600x1000", "480x320", "1800x771", "1280x960", "1920x1080"}) {
    Play(Format("size {0}", size));
    const Area field = Rect::Of(OnScreen("Field"))->ScreenArea();
    const Area screen{0, 0, Screen::Size().x, Screen::Size().y};
    // Cut to the screen, the field must give back the whole screen. It may be larger than the
    // window, but a strip left bare at an edge makes the intersection smaller.
    EXPECT_EQ(field.Intersection(screen).Size(), screen.Size()) << size;
    // The beds stand on the paths drawn for them.
    EXPECT_EQ(OnScreen("WindowGarden")->LocalScale(), OnScreen("WindowBackground")->LocalScale()) << size;
  }
  // After all the resizing a bed must still be hit where it is drawn.
  Play("tap slot.0\n until page PickPlant");
}

TEST_F(FarmTest, TheCountersAlongTheTopKeepClearOfItsButtons) {
  for (const char* size : {"1920x1080", "1408x816", "1440x1080", "2520x1080"}) {
    Play(Format("size {0}\n wait 0.1", size));
    // Each search starts from its own window, so an object of the same name elsewhere is not
    // picked up.
    const Area plants = Rect::Of(OnScreen("WindowResources")->FindDeep("Plants"))->ScreenArea();
    const Area crops = Rect::Of(OnScreen("WindowTopRight")->FindDeep("Crops"))->ScreenArea();
    EXPECT_TRUE(plants.Intersection(crops).Empty()) << size;
  }
}

// A popup lies over the sky: it hides neither the menu buttons and their captions nor the rain cloud, at any
// shape of the window.
TEST_F(FarmTest, PopupsKeepClearOfTheButtonsAlongTheTop) {
  const auto areas = [](std::string_view window) {
    std::vector<Area> found;
    for (const Rect* rect : OnScreen(window)->GetComponentsInChildren<Rect>()) {
      // The window's own rectangle is skipped because only the things inside it must stay
      // uncovered, not the whole area it takes up.
      if (rect->Owner()->Active() && rect->Owner() != OnScreen(window)) found.push_back(rect->ScreenArea());
    }
    return found;
  };
  Carrots(25);
  for (const char* size : {"1920x1080", "1689x950", "2400x600", "1440x1080", "500x1000", "480x480"}) {
    Play(Format("size {0}\n wait 0.1", size));
    const auto popups = OnScreen("WindowPopups")->GetComponentsInChildren<ItemPopup>();
    // With no popups the loops below would pass without checking anything. The waits add up to 0.6
    // seconds over the six sizes, well within the time the popups stay.
    ASSERT_EQ(popups.size(), 2u);
    for (const ItemPopup* popup : popups) {
      const Area plate = popup->GetRect()->ScreenArea();
      for (const Area& button : areas("WindowTopRight"))
        EXPECT_TRUE(plate.Intersection(button).Empty()) << size;
    }
  }
}

TEST(FarmLoading, LeavesNoPartOfAnyWindowBare) {
  // The fixture would already have gone past this stage, so the test starts a game of its own and
  // stops at the privacy page.
  Drive::Driver game({"farm", &Register}, {.size = Resolution{1000, 950}});
  game.Run("until page PrivatePolicy");
  for (const char* size : {"1000x950", "600x1000", "1800x771", "1280x960"}) {
    game.Run(Format("size {0}", size));
    const SceneObject* window = Instance<IUI>()->Root()->FindDeep("WindowLoading");
    ASSERT_NE(window, nullptr);
    // Several pictures may cover the window together while none fills it alone, so single points
    // are tested against all of them. At a width of 1000 the points lie 62.5 apart, 16 to a row.
    std::vector<Area> pictures;
    for (const Image* image : window->GetComponentsInChildren<Image>())
      pictures.push_back(image->GetRect().ScreenArea());
    // A grid of points, each of which some picture covers.
    for (float x = 0.5f; x < Screen::Size().x; x += Screen::Size().x / 16)
      for (float y = 0.5f; y < Screen::Size().y; y += Screen::Size().y / 16)
        EXPECT_TRUE(std::ranges::any_of(pictures,
                                        [&](const Area& area) {
                                          return area.Contains({x, y});
                                        }))
            << size << " at " << x << "," << y;
  }
}

TEST(FarmLayouts, EachHasItsNumberOfPictures) {
  using enum SeedsImageDensity;
  // The number in a name is not the number of pictures: C17 has 16 and C661 has none.
  const std::pair<SeedsImageDensity, size_t> counts[] = {
      {None, 0},  {C16, 0},   {C661, 0},  {C1, 1},    {C2, 2},    {C3, 3},
      {C17, 16},  {C24, 24},  {C31, 3},   {C63, 9},   {C66, 12},  {C92, 9},
      {C641, 10}, {C1002, 2}, {C1005, 5}, {C1006, 6}, {C1040, 4}, {C10022, 2}};
  for (const auto& [density, count] : counts) EXPECT_EQ(LayOut(density).size(), count) << NameOf(density);
  EXPECT_EQ(LayOut(C9).back().position, Vec2(0, 10)) << "the front one is drawn last";
  // The last of the two pictures has index 0, so the index does not follow the order of drawing.
  EXPECT_EQ(LayOut(C2).back().index, 0);
}

TEST_F(FarmTest, EveryMotionMovesItsPictureAndEndsWithIt) {
  const auto* tweens = Instance<MorvexAPI>(StaticType::Morvex);
  // Lets the motions of the start run out, so that the count taken next is a steady base for the
  // comparison at the end.
  game.Wait(1);
  const size_t idle = tweens->LiveCount();
  ReferencePlant design;
  // The layout must have at least two pictures, as the second one is watched below.
  design.seedsDensity = SeedsImageDensity::C4;
  // The kinds come from the enum's own table, so a newly added animation is tested without a
  // change here.
  for (const auto& kind : TableOf<SeedsImageAnimation>().members) {
    design.seedsAnimation = static_cast<SeedsImageAnimation>(kind.value);
    Pictures().PlantImages(design);
    const SceneObject* picture = Pictures().items[1]->plant->Owner();
    const Mat4 start = picture->WorldMatrix();
    game.Wait(0.3);
    // Comparing whole matrices catches a shift, a turn or a change of scale alike. None is the one
    // kind that has to stay still.
    EXPECT_EQ(picture->WorldMatrix() != start, design.seedsAnimation != SeedsImageAnimation::None)
        << kind.name;
    Pictures().Clear();
  }
  game.Wait(0.1);
  // A motion that outlived its cleared picture would keep this count above the base.
  EXPECT_EQ(tweens->LiveCount(), idle);
}

TEST_F(FarmTest, HarvestingTakesAttachedPicturesWithTheirParents) {
  // Set before sowing, because the pictures are laid out from it when the bed is sown.
  Plant("carrot").Reference()->seedsDensity = SeedsImageDensity::C63;
  Carrots();
  Hub::RequestPage(Page::Harvest);
  Hub::Send(Message::ToHarvest);
  for (int taps = 0; !Pictures().items.empty(); ++taps) {
    // The layout has nine pictures, so more than nine taps would mean that some tap took nothing.
    ASSERT_LT(taps, 9);
    Play("wait 0.7\n tap slot.0");
  }
  Play("expect message SlotHarvested\n wait 0.7");
  EXPECT_EQ(OnScreen("Load")->ChildCount(), 0);
}

TEST_F(FarmTest, TheNewSeasonCountsWithTheGradesItStartsWith) {
  Player::Seeds()->Set(100);
  SetGrade("pBonus.seeds", 3);
  Restart();
  Hub::RequestPage(Page::NextSeason);
  Play("tap WindowNextSeason/Next\n wait 3.2\n expect text WindowNewSeasonBonus/Value 200%");
}

TEST_F(FarmTest, DailyRewardsThatDoNotCycleRunOut) {
  auto* daily = GetData<DataRewardCounter>(ReferenceType::RewardsCounter, "rewards.counter.daily");
  daily->Reference()->autoCycle = false;
  // Puts the counter at the last reward, so one claim uses up the row.
  daily->SetCounter(9);
  // The clock moves on by 25 hours, counted in seconds, so a daily reward would be due again if
  // the row started over.
  Play(
      "tap WindowTopRight/Daily\n tap Claim\n tap WindowDaily/Close\n clock 90000\n tap "
      "WindowTopRight/Daily");
  EXPECT_EQ(Bonus(kPermanentBonus).grade, 1);
  EXPECT_FALSE(OnScreen("Claim")->GetComponent<Button>()->interactable);
}

TEST_F(FarmTest, SiloProfitThatAroseBeforeTheWindowsIsOffered) {
  Carrots().SetAutomation(true);
  // Empties the silo first, so that what it offers later arose after this point.
  Player::Silos()->Receive();
  // The privacy page holds the windows back while the silo ticks.
  Play(R"(set bools.privacyPolicy false
          restart 600
          until page PrivatePolicy
          wait 2
          tap Agree
          until visible SiloYard/Money
          tap SiloYard/Silo
          expect page SiloCollect)");
}

}  // namespace
}  // namespace Qavo::Farm

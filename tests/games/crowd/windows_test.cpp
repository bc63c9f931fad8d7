/*
 * Plays the crowd game through a scripted driver and checks what its windows show and what they
 * pay. Most tests share the Windows fixture: they set counters, the clock or crowd sizes, send the
 * game to a page with tap, key and until commands, then compare the stored gold, experience and
 * counters. The starting purse of 150 gold runs through the expected sums, so an amount such as
 * 159 means 150 plus a reward of 9. Steps depend on the page that the step before them reached, so
 * their order matters.
 */
#include "core/data/data_top.h"
#include "core/interfaces/localization.h"
#include "engine/platform/display.h"
#include "engine/render/sprite.h"
#include "games/crowd/crowd_fixture.h"
#include "games/crowd/ui/coin_flight.h"
#include "games/crowd/ui/pointers.h"
#include "games/crowd/ui/round_panels.h"
#include "games/crowd/ui/shop_items.h"
#include "games/crowd/ui/top_items.h"
#include "games/crowd/ui/transform_mapper.h"
#include "games/crowd/ui/window_tournament.h"
#include "ui/items/item_reference_drawer.h"

namespace Qavo::Crowd {
namespace {

class Windows : public CrowdGame {
 protected:
  // The player wins with a crowd of 7, which is worth 9 gold and 150 experience.
  void WinARound() {
    // The short timer lets the round run out by itself, with no rivals asked for. The helper
    // returns on the Result page with the reward not yet taken, which is the state its callers
    // start from.
    Manager().timer = 1;
    StartQuietRound(0);
    game.Run("until page Result\nwait 0.4");
  }
};

// As the player's program starts, with its window open.
TEST(Language, NamesTheWindowInThePlayersWords) {
  // Builds its own driver in place of the fixture, because the system language has to be Russian
  // before Launch for the first title to be checked.
  Drive::Driver game({"crowd", &Register}, {.language = SystemLanguage::Russian});
  game.Launch();
  EXPECT_EQ(Display::Title(), "Город толпы");
  game.Run("until page PrivatePolicy\nwait 0.4\ntap Agree\nuntil page Congratulation");
  // The comma operator waits 0.3 seconds before each look at the page, so a window has time to
  // close before the next Escape. Ten presses without reaching Base fail the test instead of
  // looping forever.
  for (int tries = 0; game.Wait(0.3), game.CurrentPage() != Page::Base; ++tries) {
    ASSERT_LT(tries, 10);
    game.Run("key Escape");
  }
  game.Run("expect text Profile/Nick \"Player_0\"");
  Instance<ILocalization>()->SetSystemLanguage(SystemLanguage::English);
  game.Frames(2);
  EXPECT_EQ(Display::Title(), "Crowd Town");
  game.Run("expect text Profile/Nick \"Player_0\"\ntap Play\nwait 1");
  const auto plates = Scene::FindComponents<ItemContextPlayer>();
  // Plates are matched by the name of the object they belong to, not by the nick on them, since
  // the nick is what is being checked.
  const auto own = std::ranges::find(plates, OwnCrowd()->Owner()->name,
                                     [](const ItemContextPlayer* plate) { return plate->Owner()->name; });
  ASSERT_NE(own, plates.end());
  EXPECT_EQ((*own)->nick->text, "Player_0");
}

TEST_F(Windows, TheResultPaysTwiceAfterAnAdAndNothingForAFailedOne) {
  WinARound();
  game.Run(
      "expect text Summary/Place \"Place 1\"\nexpect text Summary/Gold \"9\"\nexpect text Summary/Stars "
      "\"150\"");
  EXPECT_EQ(Counters::Get("longs.wins"), 1);
  EXPECT_EQ(Counters::Get("longs.recruits.tournament"), 7);
  // A failed ad must leave the Result page usable and the purse at 150, so that the same button
  // can be tried again. The second try pays 2 * 9 gold and 2 * 150 experience.
  game.Run("ads fail\ntap WindowResult/Double\nuntil message ShowWarning\nwait 0.3");
  EXPECT_EQ(Gold(), 150);
  game.Run("ads reward\nwait 3\ntap WindowResult/Double\nuntil page Base");
  EXPECT_EQ(Gold(), 150 + 2 * 9);
  EXPECT_EQ(Experience(), 2 * 150);
}

// Closing the game on the window that shows a round's reward gives it, once.
TEST_F(Windows, AQuitOnTheResultOrTheKnockOutStillPays) {
  WinARound();
  // Restarting here skips the window's buttons altogether, so the plain reward of 9 gold and 150
  // experience has to arrive without a tap.
  game.Run("restart");
  BackToMenu();
  EXPECT_EQ(Gold(), 150 + 9);
  EXPECT_EQ(Experience(), 150);

  StartQuietRound(1);
  // Hands the player's own crowd to the rival's recruiter, which knocks the player out without
  // waiting for the two to meet. The knock-out is worth 15 experience on top of the 150 from the
  // first round.
  Bot(1).recruiter->SetMine(OwnCrowd()->colliderInfo, true);
  game.Run("until page Respawn\nwait 0.4\nrestart");
  BackToMenu();
  EXPECT_EQ(Experience(), 150 + 15);
  EXPECT_EQ(Counters::Get("longs.sessions"), 2);
}

TEST_F(Windows, AKnockOutAfterABigStartPaysThoughTheCrowdIsLongGone) {
  Counters::Set("longs.peoples.bonus", 3);
  StartQuietRound(1);
  // The leave window is opened first, so the knock-out comes while another window is up. That
  // window has to give way to the knocked-out one, and the reward has to be worked out after
  // OwnCrowd() has become null.
  game.Run("tap Hud/Leave\nuntil page ExitMenu");
  Bot(1).recruiter->SetMine(OwnCrowd()->colliderInfo, true);
  game.Wait(0.5);
  EXPECT_FALSE(OwnCrowd());
  game.Run("expect hidden WindowLeave\ntap WindowKnockedOut/Ok\nuntil page Base");
  EXPECT_GT(Gold(), 150);
  EXPECT_EQ(Experience(), 15);
  EXPECT_EQ(Counters::Get("longs.recruits.tournament"), 10);
}

TEST_F(Windows, TheStandingsShowThePlayerBelowTheTopThreeAndLetGoOfTheirCrowds) {
  StartQuietRound(4);
  // The rivals grow to 8, 9 and 10, which puts the player fourth, in the separate row below the
  // leaders. At 11 the player leads and that row must go, as the player now stands among the top
  // three.
  for (int team = 1; team <= 3; ++team) Grow(Bot(team), 7 + team);
  game.Run("wait 0.1\nexpect text Top/Leaders/Size \"10\"\nexpect text Top/Own/Place \"#4\"");
  Grow(*OwnCrowd(), 11);
  game.Run("wait 0.1\nexpect text Top/Leaders/Size \"11\"\nexpect hidden Top/Own/Place");

  // With sizes 11, 10, 9 and 8, the first rival has dropped to fourth, so the standings must have
  // stopped listening to it. The third rival is still listed, so its listener has to go when the
  // panel is destroyed.
  EXPECT_EQ(Bot(1).OnChange.Count(), 1u) << "its name plate alone";
  DestroyNow(Scene::FindComponent<PanelPlayersCrowd>()->Owner());
  EXPECT_EQ(Bot(3).OnChange.Count(), 1u);
  EXPECT_TRUE(Bot(3).OnChangeCollection.Empty());
}

TEST_F(Windows, TheDailyBonusPaysAgainFromTheSameWindow) {
  // Moves the clock a little over a day on (86400 seconds), so that asking for Base leads to the
  // daily bonus first. The bonus is worth 100: 150 becomes 250.
  game.Run("clock 86500");
  Hub::RequestPage(Page::Base);
  game.Run(
      "until page DailyBonus\nwait 0.4\nexpect text Streak \"1/6\"\ntap WindowDaily/Get\nuntil page Base");
  EXPECT_EQ(Gold(), 250);
}

TEST_F(Windows, TheDailyBonusFliesIntoTheGoldPillAfterPaying) {
  game.Run("clock 86500");
  Hub::RequestPage(Page::Base);
  game.Run("until page DailyBonus\nwait 0.4\ntap WindowDaily/Get");
  // The flight object may be inactive while no coins are in the air, so the search has to include
  // inactive ones.
  const CoinFlight& flight = *Scene::FindComponent<CoinFlight>(Inactive::Include);
  // Looks the coins up again on each call, among the siblings of the flight object. Keeping the
  // pointers between frames would be wrong, since landed coins disappear.
  const auto flyers = [&] {
    std::vector<SceneObject*> found;
    for (SceneObject* child : flight.Owner()->Parent()->Children())
      if (child->name.starts_with("FlyingCoin")) found.push_back(child);
    return found;
  };
  size_t most = 0;
  bool paidFirst = true, popped = false;
  float nearest = 1e9f;
  // Runs frame by frame, because the order of payment and coins shows only between frames. While
  // most is 0 no coin has appeared yet and an empty list does not end the loop; after that, an
  // empty list means all have landed. The limit of 120 frames stops a flight that never starts or
  // never ends.
  for (int frame = 0; frame < 120 && (most == 0 || !flyers().empty()); ++frame) {
    game.Frames(1);
    const auto coins = flyers();
    if (!coins.empty() && Gold() != 250) paidFirst = false;
    most = std::max(most, coins.size());
    popped |= flight.Owner()->LocalScale().x > 1.01f;
    for (const SceneObject* coin : coins)
      nearest = std::min(nearest, glm::distance(coin->Position(), flight.icon->Owner()->Position()));
  }
  EXPECT_TRUE(paidFirst) << "the gold is in the record before a coin shows";
  EXPECT_EQ(most, 6u);
  EXPECT_TRUE(flyers().empty()) << "every coin is gone once it lands";
  EXPECT_LT(nearest, 40) << "they reach the pill";
  EXPECT_TRUE(popped);
  EXPECT_EQ(Gold(), 250);
  EXPECT_EQ(flight.Owner()->GetComponent<ItemReferenceUniversalDrawer>()->text->text, "250");
}

TEST_F(Windows, TheCupsRivalsAreNamedInTheLanguageThePlayerPicks) {
  game.Run("tap Cup\nuntil page Career\nwait 0.4\ntap WindowCup/Enter\nwait 0.5\nexpect hidden Waiting");
  // Russian names begin with a two-byte letter, English ones with a plain one.
  const auto rivalsIn = [](SystemLanguage language) {
    int rivals = 0;
    for (const DataMember* member :
         GetData<DataTop>(ReferenceType::Tops, "tops.earnings")->members->Records()) {
      if (member->isMe) continue;
      ++rivals;
      // In UTF-8 a Cyrillic letter of the Russian alphabet starts with byte 0xD0 or 0xD1, while a
      // plain Latin letter is below 0x80. The cast matters because char may be signed, which would
      // make those bytes negative.
      EXPECT_EQ(static_cast<unsigned char>(member->nick.at(0)) >= 0xD0, language == SystemLanguage::Russian)
          << member->nick;
    }
    return rivals;
  };
  EXPECT_GT(rivalsIn(SystemLanguage::English), 5);
  Instance<ILocalization>()->SetSystemLanguage(SystemLanguage::Russian);
  game.Wait(0.1);
  EXPECT_GT(rivalsIn(SystemLanguage::Russian), 5);
  // The data alone could be renamed while the open table kept its old text, so the rows on screen
  // are compared too. The player's own row is left out.
  for (const ItemTop* row : Scene::FindComponents<ItemTop>()) {
    if (!row->dataMember->isMe) EXPECT_EQ(row->nick->text, row->dataMember->nick);
  }
}

TEST_F(Windows, TheCupFillsWhileItIsOpenAndPaysItsPrizeOnce) {
  Counters::Set("longs.recruits.tournament", 100'000);
  game.Run("tap Cup\nuntil page Career\nwait 0.4\ntap WindowCup/Enter\nwait 0.1\nexpect visible Waiting");
  game.Run("wait 0.5\nexpect hidden Waiting\nexpect text WindowCup/ItemTop/Nick \"Player_0\"");

  // Pushes the stored daily time far beyond the day that the restart adds.
  Profile().resources->Get("resources.time.daily")->Set(4e9);
  game.Run(
      "restart 86400\nuntil page CongratulationReward\nwait 0.4\ntap WindowCupPrize/Ok\nuntil page Base");
  // The prize is 2000 on top of 150. Setting the counter back to 0 is what the restart below
  // relies on to reach Base with no second prize.
  EXPECT_EQ(Gold(), 2150);
  EXPECT_EQ(Counters::Get("longs.recruits.tournament"), 0);
  game.Run("restart\nwait 1\nexpect page Base");

  // The next day's prize is taken by backing out.
  Counters::Set("longs.recruits.tournament", 100'000);
  game.Run("restart 86400\nuntil page CongratulationReward\nwait 0.4\nkey Escape\nuntil page Base");
  EXPECT_EQ(Gold(), 4150);
}

TEST_F(Windows, AClimbEndsWithThePlayersRowBackInItsPlace) {
  // This first visit, without any recruits, gives the player a low place to climb from. The
  // counter is raised afterwards, so the next request for Base finds a better place and shows the
  // climb.
  game.Run("tap Cup\nuntil page Career\nwait 0.4\ntap WindowCup/Enter\nwait 0.6\nkey Escape");
  game.Run("until page Base\nwait 0.3");
  Counters::Set("longs.recruits.tournament", 100'000);
  Hub::RequestPage(Page::Base);
  game.Run("until page CongratulationTop\nwait 0.3");
  const auto& window = *Scene::FindComponent<WindowPlaceInformer>();
  const auto* own = window.itemParent->GetComponentInChildren<ItemTop>();
  ASSERT_TRUE(own) << "it travels outside the table";
  // From place 50 to place 1 is a climb of 49. During it the table holds 49 rivals and 30 fillers
  // but not the player's row, which is moved back in as the first child when the climb ends.
  EXPECT_EQ(own->deltaText->text, "49");
  EXPECT_EQ(window.parent->ChildCount(), 49 + 30) << "the rivals and the filler rows";
  game.Wait(10);
  EXPECT_EQ(own->Owner()->Parent(), window.parent.Get());
  EXPECT_EQ(own->Owner()->SiblingIndex(), 0);
  EXPECT_EQ(own->place->text, "1");
}

TEST(TournamentTable, ScrollsThePlayersRowIntoView) {
  // 1 is the top of the list and 0 the bottom. The result is not simply 1 - index / count: that
  // would give 0.6 for row 20 and 0.06 for row 47, where 0.5 and 0 are expected.
  EXPECT_EQ(TransformMapper::ScrollPosition(0, 50), 1);
  EXPECT_EQ(TransformMapper::ScrollPosition(20, 50), 0.5f);
  EXPECT_EQ(TransformMapper::ScrollPosition(47, 50), 0);
}

// Nothing in the game asks for these two.
TEST_F(Windows, APresentMovesOnByItselfAndAnOfferKeepsWhatItIsNotGiven) {
  const auto present = std::make_shared<ReferenceRewardUniversal>();
  present->textRight = "club_reward";
  Hub::RequestPage(Page::CongratulatePrice, present, Page::Settings);
  // Nothing is tapped: the page has to change by itself between 2.8 and 3.1 seconds, to the
  // Settings page passed along with the request.
  game.Run(
      "wait 2.8\nexpect text WindowPresent/Caption \"You got 200 gold\"\nuntil page Settings within 0.3");

  const auto* offer = Create<ItemOfferView>(UIItemType::ItemOfferView, Scene::Find("WindowSettings"),
                                            {"", "label_free", "UI/Kit/Icons/Coin"});
  EXPECT_EQ(offer->leftIcon->sprite->AssetName(), "Ad");
  EXPECT_EQ(offer->rightIcon->sprite->AssetName(), "Coin");
}

}  // namespace
}  // namespace Qavo::Crowd

/*
 * Drives the hero game's menus and windows as a player would and checks what they show, pay and
 * save. The fixture stops at the menu, and tests about the result page lose a run first to get
 * there. Most steps are scripts of taps and waits, in which a page must be up and settled before
 * its buttons are tapped. Outcomes are read from the gold, the skins owned, the page reached and
 * the bounds of widgets on the screen. Where a window could pay twice, too little or too late, a
 * test closes it early or ends the game in the middle.
 */
#include <set>

#include "core/data/profile_base.h"
#include "drive/targets.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "games/hero/data/reference_weapons.h"
#include "games/hero/ui/gift_windows.h"
#include "games/hero/ui/skins.h"
#include "games/hero/ui/window_fortune_hero.h"
#include "hero_fixture.h"
#include "services/sounds/sounds.h"
#include "support/world.h"

namespace Qavo::Hero {
namespace {

class HeroWindows : public testing::Test {
 protected:
  // Dies at once by the mill, so the score stays at zero unless a test adds points itself. The
  // last wait lets the result settle, since it does not take clicks the moment it appears.
  void Lose() {
    game.StartRun();
    game.Hero()->OnHitByMill();
    game.Run("until page Result\nwait 0.4");
  }

  static size_t Owned() { return std::ranges::count_if(Skins()->Records(), &DataUnitHero::bought); }

  // The pictures on the wheel, which must be those of its rewards.
  static std::set<std::string> Dealt() {
    // Reward i must match sector icon i, and no skin already owned may be on offer. Ids go into a
    // set, so a skin dealt twice makes the count fall short.
    const auto& rewards = GetRef<ReferenceLootBox>(ReferenceType::LootBox, kRouletteId)->rewards->items;
    std::set<std::string> ids;
    for (size_t i = 0; i < rewards.size(); ++i) {
      const DataUnitHero* skin = Skins()->Get(rewards[i]->resourceId);
      EXPECT_FALSE(skin->bought);
      EXPECT_EQ(Scene::FindComponent<WindowFortuneHero>()->sectorIcons[i]->sprite->AssetPath(),
                skin->Reference()->Icon());
      ids.insert(skin->referenceId);
    }
    return ids;
  }

  HeroGame game;
};

TEST_F(HeroWindows, TheWheelDealsWhatIsLeftUntilNothingIs) {
  game.Run("set resources.gold 1000");
  Lose();
  game.Run("tap Wheel/Spin\nuntil page Roulette\nwait 0.4");
  EXPECT_EQ(Dealt().size(), 6u);

  // A spin that is broken off costs and wins nothing, and the wheel still works.
  game.Run("tap Side/Start\nwait 2\nkey Escape\nuntil page Result\nwait 10\nexpect visible Header");
  // The long wait before this gives a late payment or prize time to show itself.
  EXPECT_EQ(game.Gold(), 1000);
  EXPECT_EQ(Owned(), 1u);

  // The starting skin and these nine make 10 of the 12, so the wheel has two left to deal.
  for (int number = 1; number < 10; ++number) GameController::Instance()->UnlockSkin(number);
  game.Run("tap Wheel/Spin\nuntil page Roulette\nwait 0.4");
  for (const size_t left : {2, 1}) {
    EXPECT_EQ(Dealt().size(), left);
    game.Run("tap Side/Start\nuntil page Congratulation\nwait 0.4\ntap Great\nuntil page Roulette\nwait 0.4");
  }
  EXPECT_EQ(Owned(), 12u);
  // Two finished spins at 150 each take 1000 down to 700, and the one broken off took nothing.
  EXPECT_EQ(game.Gold(), 700);
  game.Run("expect hidden Side/Start\nexpect visible AllWon");
}

TEST_F(HeroWindows, TheGiftIsPaidInFullHoweverSoonItsWindowCloses) {
  Lose();
  // The window is closed at three moments after the lid is tapped, from almost at once to well
  // into the opening. The sum must be the same 75 each time.
  for (const char* wait : {"0.25", "0.8", "2.5"}) {
    const int64_t before = game.Gold();
    game.Run(fmt::format(
        "tap Gift/Open\nuntil page ChestOpen\nwait 0.4\ntap Lid\nwait {}\nkey Escape\nuntil page Result",
        wait));
    // The gift must stay away after it is taken and return once the clock has been moved on by 300
    // seconds, which also readies the next round of the loop.
    game.Run("wait 1\nexpect hidden Gift/Open\nclock 300\nuntil visible Gift/Open within 2");
    EXPECT_EQ(game.Gold() - before, 75) << wait;
  }
}

TEST_F(HeroWindows, AGiftSavedWhileItsCoinsFlyIsKeptWhole) {
  Lose();
  const int64_t before = game.Gold();
  game.Run("tap Gift/Open\nuntil page ChestOpen\nwait 0.4\ntap Lid\nwait 0.6");
  Instance<ProfileBase>()->SaveImmediate();  // an autosave, with most coins still in the air
  // The record read after the kill must hold all 75, not just the coins that had landed when it
  // was saved.
  game.Run(fmt::format("kill\nwait 1\nexpect record resources.gold == {}", before + 75));
}

TEST_F(HeroWindows, ARunThatSetsTheBestIsCheeredOnceAndOnlyThen) {
  // Sets the best just before the run, because an earlier run in the same test may have raised it.
  const auto lose = [this](int64_t best, int score) {
    game.Run(fmt::format("set longs.score.best {}", best));
    game.StartRun();
    GameController::Instance()->AddPoints(score);
    game.Hero()->OnHitByMill();
    game.Run("until page Result\nwait 0.6");
  };
  Testing::LogCapture log;
  // The sounds write their names to the log in this mode, and cheers are counted there. The count
  // covers the whole test and is never reset, so it goes from 1 to 2 only with the last run.
  Instance<Sounds>()->debug = true;
  const auto cheers = [&] { return log.Count("Play Sound: Win"); };
  const auto flourish = [] { return !Drive::Matches("WindowResult/Confetti").empty(); };

  lose(4, 9);
  game.Run("expect visible NewTop\nexpect text Top/Value 9");
  EXPECT_TRUE(flourish());
  // The sticker keeps clear of the title's ribbon, at every beat of its pulse.
  const auto area = [](std::string_view path) { return Rect::Of(Drive::Matches(path).at(0))->ScreenArea(); };
  // Six looks 0.15 seconds apart catch the sticker at different sizes, where a single look could
  // miss the moment it is largest.
  for (int beat = 0; beat < 6; ++beat) {
    EXPECT_TRUE(area("WindowResult/NewTop").Intersection(area("WindowResult/Ribbon")).Empty()) << beat;
    game.Wait(0.15);
  }
  EXPECT_EQ(cheers(), 1);
  // Back from the gift the record still stands, but it is not cheered again.
  game.Run("tap Gift/Open\nuntil page ChestOpen\nwait 0.4\ntap Lid\nuntil page Result within 6\nwait 0.5");
  game.Run("expect visible NewTop");
  EXPECT_FALSE(flourish());
  EXPECT_EQ(cheers(), 1);
  game.Run("tap Again\nuntil page Base\nwait 0.6");

  for (const int64_t best : {9, 20}) {  // equalled, or not reached
    lose(best, 9);
    game.Run("expect hidden NewTop");
    EXPECT_FALSE(flourish()) << best;
    game.Run("tap Again\nuntil page Base\nwait 0.6");
  }
  // With a best of zero, a single point is already a record.
  lose(0, 1);
  game.Run("expect visible NewTop");
  EXPECT_TRUE(flourish());
  EXPECT_EQ(cheers(), 2);
}

// When the continue window's countdown runs out, the result comes up with Play again where Revive was. A
// click meant for Revive as the countdown ends, or the second click of a double click on it, must not start
// the next run.
TEST_F(HeroWindows, AClickMeantForReviveIsNotTakenByTheResultThatReplacesIt) {
  Lose();
  Vec2 revive;
  // One click falls just as the result appears and one 0.2 seconds later, as the second half of a
  // double click would.
  for (const double late : {0.0, 0.2}) {
    game.Run("tap Revive\nuntil page BattleContinue\nwait 0.5");
    revive = Drive::Locate("WindowContinue/Watch");
    game.Run("until page Result within 9");
    // Shows that the click would hit Play again. If the buttons did not overlap, the test would
    // pass without proving anything.
    EXPECT_TRUE(Rect::Of(Drive::Matches("WindowResult/Again").at(0))->ScreenArea().Contains(revive));
    game.Wait(late);
    game.Tap(revive);
    game.Wait(0.5);
    EXPECT_EQ(game.CurrentPage(), Page::Result) << late;
  }
  // Once it has settled, the click is the result's.
  game.Tap(revive);
  game.Run("until page Base within 1");
}

// The heroes' gallery shows the hero in the middle of the view, and his detail beside him: grown in a small
// window until its texts can be read, it must still leave him in sight.
TEST_F(HeroWindows, TheHeroesDetailLeavesTheHeroInSightInEveryWindow) {
  // Projects two opposite corners of the hero's sprite to the screen. They are sorted afterwards
  // because a mirrored sprite or a flipped axis can swap which of them is the smaller.
  const auto heroOnScreen = [] {
    const SpriteRenderer& skin = *Player::Instance()->playerSkin;
    const Area local = skin.LocalBounds();
    const Mat4 world = skin.Owner()->WorldMatrix();
    const auto seen = [&](Vec2 corner) {
      return Vec2(Camera::Main()->WorldToScreenPoint(Vec3(world * Vec4(corner, 0, 1))));
    };
    const Vec2 a = seen(local.Min()), b = seen(local.Max());
    return Area::Between(glm::min(a, b), glm::max(a, b));
  };
  for (const char* size : {"480x480", "500x1000", "1280x720", "2400x600"}) {
    game.Run(fmt::format("size {}\nwait 0.3\ntap Menu/Heroes\nuntil page Shop\nwait 1", size));
    for (const char* skin : {"ItemLevelSkin[0]", "ItemLevelSkin[1]"}) {  // worn, and one to be won
      game.Run(fmt::format("tap {}\nwait 0.8", skin));
      const Area detail = BoundsOnScreen(*Rect::Of(Drive::Matches("WindowSkins/Detail").at(0)));
      const Area hero = heroOnScreen();
      // An empty area overlaps nothing, so a hero out of view would otherwise pass the next check.
      EXPECT_FALSE(hero.Empty()) << size;
      EXPECT_TRUE(detail.Intersection(hero).Empty()) << size << ", " << skin;
    }
    game.Run("tap WindowSkins/Close\nuntil page Base\nwait 0.6");
  }
}

TEST_F(HeroWindows, TheDailyStreakCrossesTheNewYearAndKeepsOneSetOfCells) {
  const auto collectOn = [this](double utc) {
    Clock::Set(utc);
    Hub::Broadcast(Message::UpdateDaily);
    game.Run("wait 0.4\ntap Wide/Collect\nuntil page Base");
  };
  // Noon UTC on day 366. The next collection, 86,400 seconds later, falls on day 1 of the new
  // year, where a streak that compared bare day numbers would break.
  constexpr double kLastDayOfLeapYear = 1'735'646'400;
  collectOn(kLastDayOfLeapYear);
  collectOn(kLastDayOfLeapYear + 86'400);
  game.Run("expect record longs.daily == 2\nexpect record resources.gold == 150");
  // The page was refreshed for each day, and neither refresh may add cells to the 14. Hidden ones
  // are counted too, as leftovers could be inactive.
  EXPECT_EQ(Scene::FindComponents<ItemDailyBonus>(Inactive::Include).size(), 14u);
}

TEST_F(HeroWindows, ASpecialHeadMultipliesCoins) {
  GameController::Instance()->UnlockAll();
  Skins()->SetCurrent(Skins()->Get("units.king"));
  Hub::Broadcast(Message::ReturnUnit);
  const int64_t before = game.Gold();
  GameController::Instance()->GiveCoinsWithFX(10);
  game.Wait(1.5);
  // Ten coins must arrive as 30 to 40, so the head multiplies by three to four. The wait lets the
  // flying coins land first.
  EXPECT_GE(game.Gold() - before, 30);
  EXPECT_LE(game.Gold() - before, 40);
}

TEST_F(HeroWindows, ASeasonIsOnlyPreviewedAndItsPlayButtonStartsARun) {
  GetData<DataSeason>(ReferenceType::Seasons, "seasons.winter")->bought = true;
  game.Run("tap Menu/Seasons\nwait 0.5\nexpect hidden Go\ntap Chooser/Left\nwait 0.3");
  // Looking at a season changes the level's season at once, but the run started from there is back
  // on season 0.
  EXPECT_EQ(LevelController::Instance()->seasonId, 1);
  game.Run("tap Go\nwait 0.3\nexpect page Battle");
  EXPECT_EQ(LevelController::Instance()->seasonId, 0);
}

TEST_F(HeroWindows, TheOfferListAnnouncesASkinWithoutGivingIt) {
  Hub::RequestPage(Page::SkinOffer);
  game.Wait(0.4);
  EXPECT_EQ(Scene::FindComponents<ItemSkinOffer>().size(), 3u);
  game.Run("tap ItemSkinOffer[1]\nuntil message RentSkin within 1\nexpect page Base");
  EXPECT_EQ(Owned(), 1u);

  // With every skin owned there is nothing to offer, so the page must give way to the menu by
  // itself.
  GameController::Instance()->UnlockAll();
  Hub::RequestPage(Page::SkinOffer);
  game.Run("wait 0.1\nexpect page Base\nexpect visible Menu/Play");

  Create(UIItemType::ItemSkinInformer, Scene::Find("Menu"), {Skins()->Get("units.fox")});
  game.Run("wait 0.1\ntap Owned\nexpect visible Owned/Worn");
  EXPECT_EQ(Skins()->Current()->referenceId, "units.fox");
}

TEST_F(HeroWindows, InformersComeAndGoWithoutChangingThePage) {
  game.StartRun();
  // Two kills are not yet a combo; the third brings up the informer.
  for (int kill = 0; kill < 2; ++kill) GameController::Instance()->AddDeath();
  game.Run("expect hidden InformerCombo");
  GameController::Instance()->AddDeath();
  game.Run("wait 5\nexpect text InformerCombo/Count 3");
  GameController::Instance()->AddDeath();
  // Thirteen seconds after the third kill the count still stands, though it is gone within 9.5
  // seconds of the fourth. So each further kill starts its time again.
  game.Run("wait 8\nexpect text InformerCombo/Count 4\nwait 1.5\nexpect hidden InformerCombo");

  game.BuildTower(0);
  Hub::Send(Message::InformerShow, {Page::NewTop});
  game.Run("wait 1\nexpect visible InformerTop\nwait 3\nexpect hidden InformerTop\nexpect page Base");
}

TEST_F(HeroWindows, DesignRecordsSurviveTheirDictionaryForm) {
  ReferenceWeaponAxeHero axe;
  axe.axeSpeed = 34;
  Json stored = axe.Serialize();
  // A wrong type is planted in the stored form. The copy must still report 3, so the type comes
  // from the class and not from the data.
  stored.Set("weaponType", 0);
  const auto copy = FromDictionary<ReferenceWeaponAxeHero>(stored);
  EXPECT_EQ(copy->axeSpeed, 34);
  EXPECT_EQ(copy->Serialize()["weaponType"].AsInt(), 3);

  const auto* hero = GetRef<ReferencePlayerHero>(ReferenceType::Players, kPlayerId);
  EXPECT_EQ(FromDictionary<ReferencePlayerHero>(hero->Serialize())->jumpForce, hero->jumpForce);

  auto* tower = GetRef<ReferenceTowerHero>(ReferenceType::Towers, kTowerId);
  // Reads the tower back into itself. Its grades must be replaced and not appended, which would
  // make 10 of the 5.
  tower->Deserealize(tower->Serialize());
  ASSERT_EQ(tower->grades->items.size(), 5u);
  EXPECT_EQ(tower->grades->items[1]->price->amount, 150);
}

}  // namespace
}  // namespace Qavo::Hero

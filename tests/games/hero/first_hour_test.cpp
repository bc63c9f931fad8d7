#include "drive/targets.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "games/hero/autopilot.h"
#include "games/hero/data/records.h"
#include "games/hero/hero_fixture.h"

namespace Qavo::Hero {
namespace {

bool Shown(std::string_view path) {
  return std::ranges::any_of(Drive::Matches(path),
                             [](SceneObject* found) { return Drive::VisiblePoint(*found).has_value(); });
}

// A steady player's first hour: careful runs of three minutes at most, each followed by what the run-over
// screen offers (the gift, a spin of the wheel) and by a new floor whenever the coins allow.
class FirstHour : public testing::Test {
 protected:
  // The time from the last news to the end counts too: a player who meets nothing more stops there.
  void Play(double seconds) {
    while (Time::Now() < seconds && !HasFatalFailure()) {
      switch (game.CurrentPage()) {
        case Page::Base: OnMenu(); break;
        case Page::Battle: Run(); break;
        case Page::Result: OnResult(); break;
        default: game.Run("key Escape\nwait 0.5");
      }
    }
    longestDull = std::max(longestDull, Time::Now() - lastNews);
    if (!ranOut) longestWait = std::max(longestWait, Time::Now() - lastPurchase);
  }

  double longestDull = 0;  // without a new floor, hero, gift or best score, all through the hour
  double longestWait = 0;  // between two purchases, a floor or a spin, until the last of them
  int floors = 0, heroes = 0, gifts = 0;
  bool ranOut = false;  // of things to buy
  double ranOutAt = 0;

 private:
  void OnMenu() {
    if (Shown("Menu/Tools/Build")) {
      game.Run("tap Menu/Tools/Build\nwait 9");
      ++floors;
      return Bought();
    }
    game.Run("tap Menu/Play\nuntil page Battle\nwait 0.2");
  }

  void Run() {
    const double start = Time::Now();
    while (game.CurrentPage() == Page::Battle || game.CurrentPage() == Page::BattleContinue) {
      if (game.CurrentPage() == Page::BattleContinue) {
        game.Run("until page Result within 12");
        break;
      }
      // After three minutes he tires, and dashes into the next gap.
      const Player* hero = Player::Instance();
      const double played = Time::Now() - start;
      const bool tired = played > 180, careless = played > 200 && Time::Frame() % 20 == 0;
      if (hero && !hero->IsDead() && (careless || (tired ? ShouldTapToFall() : ShouldTap()))) Tap();
      ASSERT_LT(played, 600) << "a run that never ends";
      game.Frames();
    }
    if (GameController::Instance()->TopScore() > best) {
      best = GameController::Instance()->TopScore();
      News();
    }
  }

  void OnResult() {
    game.Wait(0.6);
    if (Shown("Gift/Open")) {
      game.Run(
          "tap Gift/Open\nuntil page ChestOpen\nwait 0.5\ntap Lid\nuntil page Result within 6\nwait 0.5");
      ++gifts;
      News();
    }
    if (Shown("Wheel/Spin")) {
      game.Run("tap Wheel/Spin\nuntil page Roulette\nwait 0.5");
      // Once every hero is won, the wheel only says so.
      wheelDone = !Shown("Side/Start");
      NoteRanOut();
      if (!wheelDone) {
        game.Run(
            "tap Side/Start\nuntil page Congratulation within 20\nwait 0.6\ntap Great\nuntil page Roulette\n"
            "wait 0.4");
        ++heroes;
        Bought();
      }
      game.Run("tap WindowWheel/Close\nuntil page Result\nwait 0.4");
    }
    game.Run("tap Again\nuntil page Base\nwait 0.6");
  }

  static void Tap() {
    const Vec2 point = Screen::Size() * Vec2(0.7f, 0.4f);
    Input::Inject(InputEvent::MouseMove(point));
    Input::Inject(InputEvent::KeyDown("MouseLeft"));
    Input::Inject(InputEvent::KeyUp("MouseLeft"));
  }

  // The floors and the heroes are all there is to buy; a best score is the only goal after them.
  bool AllBought() const { return wheelDone && TowerRecord(kTowerId)->Max(); }

  void News() {
    longestDull = std::max(longestDull, Time::Now() - lastNews);
    lastNews = Time::Now();
  }

  void Bought() {
    if (ranOut) return;
    longestWait = std::max(longestWait, Time::Now() - lastPurchase);
    lastPurchase = Time::Now();
    NoteRanOut();
    News();
  }

  void NoteRanOut() {
    if (ranOut || !AllBought()) return;
    ranOut = true;
    ranOutAt = lastPurchase;
  }

  HeroGame game;
  int64_t best = 0;
  bool wheelDone = false;
  double lastNews = 0, lastPurchase = 0;
};

TEST_F(FirstHour, BringsSomethingNewEverySixMinutes) {
  Play(3600);
  fmt::print(
      "an hour: {} floors, {} heroes, {} gifts, best {}; {:.0f} s at most without news, {:.0f} s "
      "between purchases{}\n",
      floors, heroes, gifts, GameController::Instance()->TopScore(), longestDull, longestWait,
      ranOut ? fmt::format("; all bought at {:.0f} s", ranOutAt) : "");
  // A run lasts three minutes at most: news within two of them, a gift or a best score once all is bought,
  // and something to buy within ten minutes. Seeds 1 to 5 give 256 to 326 s and 391 to 490 s.
  EXPECT_LE(longestDull, 6 * 60);
  EXPECT_LE(longestWait, 10 * 60);
}

}  // namespace
}  // namespace Qavo::Hero

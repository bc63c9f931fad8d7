/*
 * Plays sniper duels by script, from the menu to the result page, and checks both what the screen
 * shows and what the profile's records hold. Building the fixture logs in, so each test starts on
 * the base page; a match exists only after Begin, and its rival is gone again once the result or
 * pause window has led back. Most tests mix script commands with direct reads of live scene
 * objects. The last two turn to the curtain, first with messages sent to it by hand in a real
 * duel, then on a bare object.
 */
#include <gtest/gtest.h>

#include "battle/cameras/third_person_camera.h"
#include "battle/combat/hit_points_system.h"
#include "battle/match/local/combatant.h"
#include "battle/spawns/respawn_controller.h"
#include "battle/weapons/weapon_behavior.h"
#include "drive/driver.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "games/modes/sniper/curtain.h"
#include "games/modes/sniper/profile.h"
#include "games/modes/sniper/referee.h"
#include "games/modes/sniper/register.h"
#include "games/modes/sniper/ui/duel_windows.h"

namespace Qavo::Sniper {
namespace {

class DuelTest : public ::testing::Test {
 protected:
  // `game` is declared further down, but members are built before this body runs, so the script
  // has a driver to play on.
  DuelTest() { Enter(); }

  void Enter() { game.Run("until page Login\nwait 0.5\ntap WindowLogin/Enter\nuntil page Base\nwait 0.5"); }
  void Begin() { game.Run("tap WindowMenu/Duel\nuntil page Battle\nwait 0.5"); }

  // The ids are joined with no separator, so comparing the result with one id also proves that no
  // second weapon is in use.
  static std::string InUse() {
    std::string ids;
    for (const DataWeapon* weapon : Instance<ProfileSniperDuel>()->weapons->Records())
      if (weapon->used) ids += weapon->referenceId;
    return ids;
  }

  // With the mouse, through the scope, until the result.
  void ShootItOut() {
    game.Run("keydown MouseRight");
    // The count bounds a duel that never ends: the script's check for the result page then fails
    // instead of the loop hanging.
    for (int move = 0; move < 1500 && game.CurrentPage() == Page::Battle; ++move) {
      const SceneObject* eye = Scene::FindComponent<ThirdPersonCamera>()->camera->Owner();
      // In the eye's space x and y of this unit vector are nearly the angles still to turn, in
      // radians. At 800 counts each, an x of 0.05 becomes "look 40"; y changes sign because the
      // script counts it downwards.
      const Vec3 way = eye->ToLocalDirection(Normalized(Rival()->Chest() - eye->Position()));
      game.Run(fmt::format("look {} {}", std::round(way.x * 800), std::round(-way.y * 800)));
      game.Frames(3);
      // `way` was measured before the move, so a shot needs sights that were already within 0.006,
      // about a third of a degree. The move just made was then 5 counts at most.
      if (Rival()->IsAlive() && glm::length(Vec2(way)) < 0.006f) game.Run("key MouseLeft 0.05");
    }
    game.Run("keyup MouseRight\nexpect page Result\nwait 0.6");
  }

  Drive::Driver game{{"sniper", &Register}};
};

TEST_F(DuelTest, TheChosenWeaponOutlastsANewListAndARestartAndIsTheOneInHand) {
  EXPECT_EQ(InUse(), "weapons.sniper");
  game.Run("tap Weapons/Gun[2]\ntap Weapons/Gun[2]");
  EXPECT_EQ(InUse(), "weapons.blaster");
  game.Run("restart");
  Enter();
  EXPECT_EQ(InUse(), "weapons.blaster");
  Begin();
  // An assertion, not an expectation, because the next line dereferences the weapon.
  ASSERT_TRUE(Player()->weapon);
  EXPECT_EQ(Player()->weapon->Owner()->name, "Weapon_Blaster_Name");
}

TEST_F(DuelTest, ThreeKnockOutsWinAndArePaidOnce) {
  // Both duels share one profile, so the totals must add up: 310 experience after the first, 620
  // after the second.
  for (const int victories : {1, 2}) {
    Begin();
    ShootItOut();
    EXPECT_EQ(Player()->frags, 3);
    // The second pay reaches the second rank, and says so.
    game.Run("wait 10");
    const std::string reward = Scene::FindComponent<WindowOutcome>()->reward->text;
    // Comparing the two truths fails in both directions: a rank announced after the first win is
    // as wrong as none after the second.
    EXPECT_EQ(reward.find("Corporal") != std::string::npos, victories == 2) << reward;
    game.Run("expect visible WindowOutcome/Cup\ntap WindowOutcome/Done\nuntil page Base\nwait 0.5");
    game.Run(fmt::format("expect record resources.victories == {}\nexpect record resources.experience == {}",
                         victories, victories * 310));
    EXPECT_FALSE(Rival());
    game.Run("tap Weapons/Gun[1]");
  }
}

// Without the scope the whole set is in view, every place of the rival's within it, and he stands tall
// enough to be made out, in a landscape window and a portrait one.
TEST_F(DuelTest, TheRivalIsInViewAndLargeEnoughWithoutTheScope) {
  for (const char* size : {"1280x720", "600x1000"}) {
    game.Run(fmt::format("size {}", size));
    Begin();
    const Camera& camera = *Scene::FindComponent<ThirdPersonCamera>()->camera;
    int places = 0;
    for (const Spawn* place : Scene::FindComponents<Spawn>())
      if (place->team == Rival()->sync->team) {
        ++places;
        // The feet and the top of the head, each of which must keep 3% of the view clear at every
        // edge.
        for (const float height : {0.f, 1.8f}) {
          const Vec3 seen = camera.WorldToViewportPoint(place->Owner()->Position() + kUp * height);
          EXPECT_TRUE(seen.x > 0.03f && seen.x < 0.97f && seen.y > 0.03f && seen.y < 0.97f)
              << size << " " << place->Owner()->Position().x << ": " << seen.x << " " << seen.y;
        }
      }
    // Without this count, a stage with no places for the rival's team would pass the loop
    // unchecked.
    EXPECT_GE(places, 5);
    // Heights are shares of the view, so 0.055 is about 40 pixels in the landscape window and 55
    // in the portrait one.
    const float tall = camera.WorldToViewportPoint(Rival()->Pivot()->Position()).y -
                       camera.WorldToViewportPoint(Rival()->Owner()->Position()).y;
    EXPECT_GT(tall, 0.055f) << size;
    game.Run("key Escape\nuntil page ExitMenu\ntap WindowPause/Leave\nuntil page Base\nwait 0.5");
  }
}

// The clock warns before it ends a duel. A duel played out pays something even without a knock-out, so
// that a newcomer sees his rank move.
TEST_F(DuelTest, AnEvenScoreAtTheBellIsADrawAndStillPays) {
  Begin();
  // With this much health neither can be knocked out, which leaves the end to the clock and the
  // score at 0 : 0.
  Rival()->hitPoints->HitPoints()->current = Player()->hitPoints->HitPoints()->current = 1e6;
  // The clock says that it will end the duel.
  const Text& clock = *Scene::FindComponent<WindowDuel>()->clock;
  game.Run("until text Clock \"0:30\" within 80\nexpect text Banner \"30 seconds left!\"");
  // A copy, since `clock` refers to the live text whose colour is about to change.
  const Color early = clock.color;
  game.Run("until text Clock \"0:10\" within 25\nexpect text Banner \"10 seconds left!\"");
  EXPECT_NE(clock.color, early) << "the last seconds look like any others";
  game.Run("until page Result within 15\nwait 0.6\nexpect text WindowOutcome \"0 : 0\"");
  game.Run("expect hidden WindowOutcome/Cup\ntap WindowOutcome/Done\nuntil page Base");
  game.Run("expect record resources.victories == 0\nexpect record resources.experience > 0");
}

TEST_F(DuelTest, TheCurtainIsPlayedByTheLateCountDownAndByTheGame) {
  Begin();
  auto* curtain = Scene::FindComponent<Duel::Curtain>();
  const int waiting = static_cast<int>(GamePhase::WaitingForStart),
            playing = static_cast<int>(GamePhase::Game);
  // Each case is a message, its parameters and the expected State. A timer counts only while
  // waiting for the start, and 2.5 plays the curtain where 3 does not yet.
  const std::tuple<Message, Parameters, int> cases[] = {
      {Message::Timer, {2.5f, waiting}, 1},
      {Message::Timer, {3.f, waiting}, 0},
      {Message::Timer, {1.f, playing}, 0},
      {Message::GamePhase, {playing}, 1},
      {Message::GamePhase, {static_cast<int>(GamePhase::Result)}, 0}};
  for (const auto& [message, parameters, state] : cases) {
    curtain->Reaction(message, parameters);
    EXPECT_EQ(curtain->animator->GetInteger("State"), state);
    // Going back to waiting clears State, so no case inherits the one before it.
    curtain->Reaction(Message::GamePhase, {waiting});
    EXPECT_EQ(curtain->animator->GetInteger("State"), 0);
  }
  EXPECT_NEAR(curtain->Owner()->Position().y, 0, 0.01);
  game.Run("until text Clock 1:29");
  EXPECT_LT(curtain->Owner()->Position().y, -12);
}

TEST_F(DuelTest, WithoutAnAnimatorTheCurtainSlidesDownItsOwnAxis) {
  SceneObject* cloth = SceneObject::Create("Cloth");
  // Turned by 90 degrees about x, the cloth's own downward axis points along the world's negative
  // z, so a fall along world y would be caught.
  cloth->SetWorldEuler({90, 0, 0});
  auto* curtain = cloth->AddComponent<Duel::Curtain>();
  game.Frames();
  curtain->Play();
  // The waits add up: the cloth still hangs at 0.9 seconds, is 5 down at 2 and rests 10 down at 5.
  for (const auto [seconds, fallen] : {std::pair{0.9, 0.}, {1.1, 5.}, {3., 10.}}) {
    game.Wait(seconds);
    EXPECT_NEAR(cloth->Position().z, -fallen, 0.2);
  }
  curtain->Restore();
  // No frame runs in between, so Restore must put the cloth back at once and not slide it.
  EXPECT_EQ(cloth->Position(), Vec3(0));
}

}  // namespace
}  // namespace Qavo::Sniper

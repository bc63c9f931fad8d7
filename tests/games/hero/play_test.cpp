/*
 * Plays the real hero game through a driver and checks the rules of a run: dashes, deaths,
 * weapons, coins, revival and saved data. The fixture starts a run before each test, so a test
 * begins on the battle page with the hero on his island. Tests then place enemies or props at a
 * distance ahead of him, or call his hit handlers directly, let game time pass, and read the state
 * back from the scene's singletons or from the saved records. Game time moves only when a test
 * asks for it, so the waits are part of what is checked. A new run rebuilds the scene, which is
 * why singletons are fetched afresh instead of being kept.
 */
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"
#include "engine/platform/settings_store.h"
#include "games/hero/scene/camera_controller.h"
#include "games/hero/scene/dressing.h"
#include "games/hero/scene/enemy.h"
#include "games/hero/scene/enemy_bomb.h"
#include "games/hero/scene/input_controller.h"
#include "games/hero/scene/land.h"
#include "games/hero/scene/loot.h"
#include "games/hero/scene/sound_controller.h"
#include "hero_fixture.h"

namespace Qavo::Hero {
namespace {

class HeroPlay : public testing::Test {
 protected:
  HeroPlay() { game.StartRun(); }

  static Player* Hero() { return Player::Instance(); }
  static Vec2 At() { return Hero()->body->Position(); }

  // An enemy that stays on the ground for the first second.
  Handle<Enemy> Meet(const char* path, float ahead) {
    // The delay is set on all five kinds, whichever path was asked for, and before the enemy is
    // placed, so that it starts out with it.
    GameData* data = GameData::Instance();
    for (EnemyData* kind : std::initializer_list<EnemyData*>{
             &data->simpleEnemy, &data->axeEnemy, &data->shieldEnemy, &data->bombEnemy, &data->bigEnemy})
      kind->jumpDelay = 8;
    const Handle enemy = game.Place(path, ahead)->GetComponent<Enemy>();
    game.Wait(0.1);
    return enemy;
  }

  // Goes back to the menu and in again. BuildTower serves here for its broadcast as much as for
  // the level, as the broadcast is what brings up the next scene, and the Play button is there to
  // tap only after it.
  void NewRun() {
    game.BuildTower(0);
    game.StartRun();
  }

  HeroGame game;
};

// Six taps are made but five points are expected, so the sixth finds the bar empty and is refused.
// A dash covers about 3.36 units, so he ends near -4 + 16.8 = 12.8.
TEST_F(HeroPlay, AFullBarPaysForFiveDashesAndEachScores) {
  // High above the island nothing stands in his way, and a loss of height between dashes would
  // show.
  Hero()->Owner()->SetPosition({-4, 30, 0});
  for (int tap = 0; tap < 6; ++tap) {
    Hero()->PerformMovement();
    game.Wait(0.17);
  }
  EXPECT_EQ(GameController::Instance()->CurrentScore(), 5);
  EXPECT_NEAR(At().x, -4 + 5 * 3.36f, 0.3f);
  EXPECT_GT(At().y, 28) << "dashes in a row hold his height";
  game.Wait(1.5);
  EXPECT_EQ(Hero()->currentPower, Player::kFullPower);
}

// A dash runs at 24 units a second, which is 0.8 a frame at 30 frames a second and about 0.17 at
// 144. The same place, hop height and speed must come out at each rate.
TEST_F(HeroPlay, DashesAndHopsAreTheSameAndSmoothAtAnyFrameRate) {
  for (const float rate : {30.f, 60.f, 144.f}) {
    Hero()->Owner()->SetPosition({0, 3, 0});
    Hero()->PerformMovement();
    std::vector<float> steps;
    float top = 0;
    for (int frame = 0; frame < 2.5f * rate; ++frame) {
      const float before = Hero()->Owner()->Position().x;
      Scene::Step(1 / rate);
      // Frames in which he stands still are left out, so the list holds the dash alone.
      if (const float step = Hero()->Owner()->Position().x - before; step > 1e-3f) steps.push_back(step);
      // The top is taken only after 1.2 seconds, so that the height of 3 he was put at does not
      // count as a hop.
      if (frame > rate * 1.2f) top = std::max(top, At().y);
    }
    EXPECT_NEAR(At().x, 3.34f, 0.05f) << rate;
    EXPECT_NEAR(top, 3.15f, 0.15f) << rate;
    // The first and last steps are skipped because a dash may begin or end partway through a
    // frame. Written as i + 1, the bound also holds for an empty list, where size() - 1 would wrap
    // round.
    for (size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_NEAR(steps[i] * rate, 24, 0.6f) << rate;
  }
}

TEST_F(HeroPlay, EachDangerKillsInItsOwnWay) {
  const std::pair<DeathType, std::function<void()>> dangers[] = {
      {DeathType::Fly,
       [] {
         Hero()->Owner()->SetPosition({-9, 0, 0});
       }},
      {DeathType::Splash, [this] { game.Place("Enemies/Big", 0, 14); }},
      {DeathType::HitMill, [this] { game.Place("Props/Mill", 0, 4); }},
      {DeathType::Bang, [this] { Meet("Enemies/Bomber", 3.8f); }},
      {DeathType::EnemyHit,
       [this] {
         Meet("Enemies/Axe", 3.5f)->isAttacking = true;
         game.DashLow();
       }},
  };
  // Each row needs its own run, since the one before it ended in a death. The time scale must be
  // back at 1 by the time the result is shown.
  for (const auto& [death, danger] : dangers) {
    NewRun();
    danger();
    game.Run("until page Result within 8");
    EXPECT_EQ(Hero()->deathType, death) << NameOf(death);
    EXPECT_EQ(Time::Scale(), 1);
  }
}

// The bomber stands at the same 3.8 units that kill him in the test of dangers, so here it is the
// shield that saves him. The two axe blows then come with no frame between them: the first takes
// the shield, and losing it gives no moment of grace.
TEST_F(HeroPlay, AShieldTakesOneBlow) {
  Hero()->ApplyBonus(WeaponHeroType::Shield, false);
  Meet("Enemies/Bomber", 3.8f);
  game.Wait(2);
  EXPECT_FALSE(Hero()->IsDead());
  EXPECT_EQ(Hero()->currentBonus, WeaponHeroType::None);

  Hero()->ApplyBonus(WeaponHeroType::Shield, false);
  Hero()->OnEnemyDidHitWithAxe();
  EXPECT_FALSE(Hero()->IsDead());
  Hero()->OnEnemyDidHitWithAxe();
  EXPECT_TRUE(Hero()->IsDead());
}

TEST_F(HeroPlay, WeaponsKillAndABarePunchOnlyPushes) {
  using W = WeaponHeroType;
  const std::tuple<W, const char*, bool> fights[] = {
      {W::None, "Enemies/Simple", false}, {W::Sword, "Enemies/Simple", true},
      {W::Bow, "Enemies/Simple", true},   {W::Axe, "Enemies/Simple", true},
      {W::Bomb, "Enemies/Big", true},     {W::Sword, "Enemies/Big", false},
      {W::Axe, "Enemies/Shield", false}};
  for (const auto& [weapon, path, dies] : fights) {
    NewRun();
    // Set after the new run and before the bow is given, because each fight has a single dash in
    // which to shoot.
    GameData::Instance()->throwingWeapons.arrowLaunchTapRate = 1;
    Hero()->ApplyBonus(weapon, false);
    const Handle<Enemy> enemy = Meet(path, 4);
    game.DashLow();
    game.Wait(0.4);
    EXPECT_EQ(enemy->isDead, dies) << NameOf(weapon) << " " << path;
    // One kill makes a streak of 1 in every winning row, so the streak must also start from zero
    // with each run.
    EXPECT_EQ(GameController::Instance()->killStreak, dies ? 1 : 0);
    // An enemy that lives must have been pushed. It was placed 4 units ahead of the hero, while
    // 7.5 is a position in the world.
    if (!dies) EXPECT_GT(enemy->Owner()->Position().x, 7.5f) << path;
  }
}

TEST_F(HeroPlay, APooledEnemyComesBackWholeAndHopping) {
  const LevelController* level = LevelController::Instance();
  SceneObject* object = level->pool->Spawn(level->shieldEnemy, {10, 0.6f, 0});
  auto* enemy = object->GetComponent<Enemy>();
  // The sprite is noted before the damage, to be compared with the one worn after the return from
  // the pool.
  const auto look = enemy->enemySprite->sprite;
  game.Wait(0.1);  // into its first squash
  enemy->GetDamage(1);
  game.Wait(1.2);
  ASSERT_FALSE(object->Active());

  // The pool must hand out the very same object, or the checks below would look at a fresh enemy
  // and prove nothing.
  ASSERT_EQ(level->pool->Spawn(level->shieldEnemy, {10, 0.6f, 0}), object);
  float top = 0;
  bool lowered = false;
  for (int frame = 0; frame < 200; ++frame) {
    game.Frames();
    top = std::max(top, object->Position().y);
    // The flag stays set once the shield has been seen down above a height of 3, as the enemy may
    // be back on the ground by the last frame.
    lowered |= object->Position().y > 3 && !enemy->shieldIsActive;
  }
  EXPECT_GT(top, 3.5f);
  EXPECT_TRUE(lowered) << "the shield is down in a big hop";
  EXPECT_EQ(enemy->enemySprite->sprite, look);
}

// The bombs lie 3.5 units apart. The blast reaches the second after a short delay, not within the
// same call, and the hero, 8 units from the first, is out of reach.
TEST_F(HeroPlay, OneBombSetsOffTheNext) {
  const Handle first = Meet("Enemies/Bomber", 8)->GetComponentInChildren<EnemyBomb>();
  const Handle second = Meet("Enemies/Bomber", 11.5f)->GetComponentInChildren<EnemyBomb>();
  first->Explode();
  EXPECT_FALSE(second->isExploding);
  game.Wait(0.15);
  EXPECT_TRUE(second->isExploding);
  EXPECT_FALSE(Hero()->IsDead());
}

TEST_F(HeroPlay, AChestGivesAWeaponAndCoinsThatReachThePurse) {
  const int64_t before = game.Gold();
  game.Place("Props/Chest", 3.5f, 0.7f);
  game.DashLow();
  EXPECT_NE(Hero()->currentBonus, WeaponHeroType::None);
  game.Run("expect visible InformerWeapon\nwait 2.5\nexpect hidden InformerWeapon\nexpect page Battle");
  EXPECT_GE(game.Gold() - before, 6);
  // With no coin left in flight the purse has its final sum.
  EXPECT_TRUE(Scene::FindComponents<CollectedCoin>().empty());
}

TEST_F(HeroPlay, ABridgeFallsFromTheLeftOnceHeIsOnIt) {
  // At a height of 40 the bridge is clear of the island, so it stays whole until he is set on it.
  const auto* bridge = game.Place("Land/BridgeShort", 2, 40)->GetComponent<FallingBricks>();
  game.Wait(1.5);
  EXPECT_EQ(bridge->bricks.front()->Position().y, 40);
  Hero()->Owner()->SetPosition({8, 41.5f, 0});
  game.Wait(1.4);
  EXPECT_LT(bridge->bricks.front()->Position().y, 39);
  // The exact comparison is meant: the last brick must not have moved at all while the first is
  // already more than a unit down.
  EXPECT_EQ(bridge->bricks.back()->Position().y, 40);
}

TEST_F(HeroPlay, ARevivalMendsWhatADeathDuringAPauseLeftBehind) {
  game.Run("tap 0.7,0.6\nwait 0.5\ntap Pause\nuntil page Settings");
  Hero()->OnHitByMill();
  game.Run("until page Result\nwait 0.3\ntap Revive\nwait 0.4\ntap Watch\nuntil page Battle\nwait 1");
  Hero()->OnHitByMill();
  EXPECT_FALSE(Hero()->IsDead()) << "immune";

  // A pause before his first dash keeps the view on him.
  game.Run("key Escape\nuntil page Settings\nwait 0.3\nkey Escape\nwait 1\nexpect page Battle");
  // Viewport coordinates run from 0 to 1 whatever the window's size, so he should stand a little
  // over a quarter of the way across.
  const Vec3 seen = GameController::Instance()->mainCamera->WorldToViewportPoint(Hero()->Owner()->Position());
  EXPECT_NEAR(seen.x, 0.28f, 0.05f);
  EXPECT_NEAR(seen.y, 0.55f, 0.15f);

  float low = 99, high = -99;
  for (int frame = 0; frame < 60; ++frame) {
    game.Frames();
    low = std::min(low, At().y);
    high = std::max(high, At().y);
  }
  EXPECT_GT(high - low, 2) << "he hops on his island";
  game.Run("tap 0.7,0.6\nexpect record longs.score == 1");
}

TEST_F(HeroPlay, ARevivalLeavesNeitherTheTowersHintNorHalfASwing) {
  game.BuildTower(2);
  game.StartRun();
  Hero()->ApplyBonus(WeaponHeroType::Sword, false);
  // The swing is started by hand on an enemy 9 units off, and the death comes 0.1 seconds into it.
  // No frame passes before the tracer is checked, so the death itself must hide it.
  Hero()->OnBonusCollidedEnemy(*Meet("Enemies/Big", 9));
  game.Wait(0.1);
  Hero()->OnHitByMill();
  EXPECT_FALSE(Hero()->swordTracer->Active());
  game.Run("until page Result\nwait 0.3\ntap Revive\nwait 0.4\ntap Watch\nuntil page Battle\nwait 0.2");
  EXPECT_FALSE(LevelController::Instance()->towerFinger->Active());
}

TEST_F(HeroPlay, ACoinIsWorthOneAndTheRecordIsMarkedSevenDashesAhead) {
  const int64_t before = game.Gold();
  // The marker is inactive at first, and a search without Inactive::Include would pass it over.
  const SceneObject* marker = Scene::FindComponent<RecordIndicator>(Inactive::Include)->Owner();
  game.Run("set longs.score.best 9");
  game.Place("Props/Coin", 2.5f);
  game.DashLow();
  game.Wait(2.5);
  EXPECT_EQ(game.Gold() - before, 1);
  EXPECT_FALSE(marker->Active());
  // The best is 9 and each dash scores one. After the first dash 8 are missing and the marker
  // stays hidden; the second leaves 7, and it appears about 7 * 1.2 * 3.36 = 28.2 units from here.
  const float from = At().x;
  game.DashLow();
  EXPECT_TRUE(marker->Active());
  EXPECT_NEAR(marker->Position().x - from, 7 * 1.2f * 3.36f, 1);
}

TEST_F(HeroPlay, ADeathLeavesAPictureToShareAndTellsNoService) {
  std::vector<std::string> achievements;
  const Object listener;
  AchievementManager::Incremented().Add(&listener,
                                        [&](std::string_view id, int) { achievements.emplace_back(id); });
  // The shot is taken for the side effect that its label names, and its own picture goes to the
  // data folder too. It has to come before the death whose picture is checked below.
  game.options.out = DataFolder::Path();
  game.Shot("opens-the-display");
  Hero()->OnHitByBombExplosion();
  game.Run("until page Result");
  EXPECT_EQ(achievements, (std::vector<std::string>{"achievement_desperate", "achievement_lame"}));

  const std::string picture = DataFolder::PathOf(StaticNativeShare::kScreenshotName);
  // A PNG file begins with these four bytes. A file that could not be read counts as empty and
  // fails the check.
  EXPECT_TRUE(Disk::Read(picture).value_or("").starts_with("\x89PNG"));
  StaticNativeShare::ShareScreenshotWithText("Beat that");
  const Json shared = Json::Parse(Disk::Read(DataFolder::PathOf(StaticNativeShare::kLastShareName)).value());
  EXPECT_EQ(shared["stream"].AsString(), "file://" + picture);
  EXPECT_EQ(shared["text"].AsString(), "Beat that");
}

TEST_F(HeroPlay, ThePrincessIsShownOnceAndTheViewComesBack) {
  auto* input = Scene::FindComponent<InputController>();
  game.Wait(0.6);
  const Vec3 home = CameraController::Instance()->Owner()->Position();
  input->ShowPrincess();
  game.Run("wait 1.5\nexpect visible Princess\ntap 0.7,0.6\nexpect record longs.score == 0\nwait 3");
  EXPECT_FALSE(Scene::Find("Princess"));
  EXPECT_LT(glm::distance(CameraController::Instance()->Owner()->Position(), home), 0.01f);
  // The second request must be ignored at once, so no time passes before the check.
  input->ShowPrincess();
  EXPECT_FALSE(CameraController::Instance()->ShowingContent());
}

TEST_F(HeroPlay, TheMusicFollowsItsSwitchAndOneControllerSurvivesAReload) {
  // The handle is kept across the new run on purpose: it can report music afterwards only if the
  // source outlived the scene.
  const Handle music = SoundController::Instance()->musicSource;
  EXPECT_TRUE(music->IsPlaying());
  game.Run("set bools.settings.music false");
  EXPECT_FALSE(music->IsPlaying());
  NewRun();
  game.Run("set bools.settings.music true");
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(Scene::FindComponents<SoundController>().size(), 1u);
}

TEST_F(HeroPlay, TheControllerBuildsOnlyWhatIsPaidForAndWithinTheGrades) {
  // The record is held through the scene changes below and must show the level as it is after each
  // of them. The rows try one coin too few, the exact price of 150, and a tower already at the
  // last grade, where no coins may be taken.
  const TowerRecord tower(kTowerId);
  // Level and coins, before and after.
  for (const auto [level, gold, newLevel, left] :
       {std::array{1, 149, 1, 149}, std::array{1, 150, 2, 0}, std::array{5, 9000, 5, 9000}}) {
    game.BuildTower(level);
    game.Run(fmt::format("set resources.gold {}", gold));
    GameController::Instance()->TryImproveTower();
    EXPECT_EQ(tower->level, newLevel);
    EXPECT_EQ(game.Gold(), left);
  }
}

TEST_F(HeroPlay, WhatAnOlderBuildSavedIsTakenOverOnce) {
  const std::pair<const char*, int> old[] = {{"SavedCoinsCount", 321}, {"SavedTopScore", 44},
                                             {"timesPlayed", 9},       {"SkinNumber3", 0},
                                             {"SoundSettings", 1},     {"BloodIsOn", 1}};
  // The keys are written before the next scene, which takes them over. Nine old plays and the run
  // begun by the fixture make 10.
  for (const auto& [key, value] : old) SettingsStore::SetInt(key, value);
  game.BuildTower(0);
  game.Run(
      "expect record resources.gold == 321\nexpect record longs.score.best == 44\nexpect record "
      "resources.times == 10");
  // Some old values read backwards: a stored 0 means an unlocked skin, and a stored 1 means that
  // sound or blood is off. Skin 4 has no key and stays locked.
  EXPECT_TRUE(GameController::Instance()->GetIsSkinUnlocked(3));
  EXPECT_FALSE(GameController::Instance()->GetIsSkinUnlocked(4));
  EXPECT_FALSE(SoundController::Instance()->SoundOn());
  EXPECT_FALSE(LevelController::Instance()->Blood());
  // The keys must be gone, or the next scene could take the old values over again and undo newer
  // progress.
  for (const auto& [key, value] : old) EXPECT_FALSE(SettingsStore::Has(key)) << key;
}

}  // namespace
}  // namespace Qavo::Hero

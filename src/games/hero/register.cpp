/*
 * Passes the hero game's classes to Types::Register, grouped as records, play objects, scenery,
 * windows and window parts. Nothing is created here; the classes are only template arguments.
 */
#include "games/hero/register.h"

#include "games/hero/data/profile_hero.h"
#include "games/hero/data/reference_weapons.h"
#include "games/hero/scene/camera_controller.h"
#include "games/hero/scene/dressing.h"
#include "games/hero/scene/enemy.h"
#include "games/hero/scene/enemy_bomb.h"
#include "games/hero/scene/game_controller.h"
#include "games/hero/scene/input_controller.h"
#include "games/hero/scene/land.h"
#include "games/hero/scene/level_controller.h"
#include "games/hero/scene/loot.h"
#include "games/hero/scene/parallax.h"
#include "games/hero/scene/player.h"
#include "games/hero/scene/sound_controller.h"
#include "games/hero/scene/throwing_weapon.h"
#include "games/hero/scene/tower.h"
#include "games/hero/ui/death_windows.h"
#include "games/hero/ui/gift_windows.h"
#include "games/hero/ui/menu_windows.h"
#include "games/hero/ui/panels.h"
#include "games/hero/ui/skins.h"
#include "games/hero/ui/towers.h"
#include "games/hero/ui/window_fortune_hero.h"

namespace Qavo::Hero {

// A class that content is to name needs an entry in one of these lists, and its declaration must
// come from one of the headers above.
void Register() {
  // Collections are listed beside the records that they hold. ReferenceGalleryItem and the
  // template ReferenceWeaponOf serve here as bases and have no entry, while each weapon kind built
  // on the template has its own. ReferenceSeason is listed too, although it adds no fields to its
  // base.
  Types::Register<ProfileHero, ReferencesContainerHero, ReferencePlayerHero, ReferencePlayersHero,
                  ReferenceUnitHero, ReferenceUnitsHero, ReferenceSeason, ReferenceSeasons,
                  ReferenceTowerGradeHero, ReferenceTowerGradesHero, ReferenceTowerHero, ReferenceTowersHero,
                  ReferenceWeaponHero, ReferenceWeaponsHero, ReferenceWeaponShieldHero,
                  ReferenceWeaponBowHero, ReferenceWeaponSwordHero, ReferenceWeaponAxeHero,
                  ReferenceWeaponBombHero>();

  Types::Register<GameController, GameData, InputController, SoundController, CameraController,
                  AchievementManager, LeaderboardManager, Player, BonusItem, DeathTrigger, ThrowingWeapon,
                  Tower, TowerLevel, TowerFinger>();
  Types::Register<LevelController, LevelGenerator, LevelDestroyer, Island, FallingBricks, Pattern, Mill,
                  MillPart, Enemy, EnemyBomb, EnemyBombExplosionZoneController, Chest, Coin, CollectedCoin>();
  // Logo, Princess, RecordIndicator and ShownOnPages work from engine hooks such as late frames
  // and collisions, so besides this entry they need an object that carries them.
  Types::Register<Cloud, StartingCloudsRandomiser, ViewAnchor, IslandSpriteRandomiser, SeasonSpriteChanger,
                  SeasonSky, SeasonSun, Logo, LevelFInger, Princess, RecordIndicator, Rotator, ShownOnPages,
                  GroundShadow, FriendRecordIndicator, ParticleSystemsTurnOner, FPBodyAnimator>();

  Types::Register<WindowMainMenuQuorrin, WindowSettingsQuorrin, WindowExitQuorrin, WindowSeasons,
                  WindowDeathHero, WindowDeathContinue, WindowFortuneHero, WindowOpenChest, WindowsDailyBonus,
                  WindowLevelSkins, WindowRentSkins, WindowTowers>();
  // Items and panels are registered in their own right, apart from the windows above.
  Types::Register<ItemDailyBonus, ItemLevelSkin, ItemLevelSkinInfo, ItemSkinInformer, ItemSkinOffer,
                  ItemTower, ItemTowerInformer, PanelStates, PanelBonusItem, PanelCombo, PanelNewTop,
                  PanelNewIsland>();
}

}  // namespace Qavo::Hero

#pragma once

#include "engine/prelude.h"

namespace Qavo::Hero {

// The tuning of the play scene. Times are seconds, distances world units, spins degrees a second.

NAMED_ENUM(EnemyType, Simple = 0, Axe = 1, Shield = 2, Bomb = 3, Big = 4);
// Of five things kept for the five kinds of enemy, the one for `type`; the simple enemy's for any other.
template <class T>
const T& OfEnemy(EnemyType type, const T& simple, const T& axe, const T& shield, const T& bomb,
                 const T& big) {
  switch (type) {
    case EnemyType::Axe: return axe;
    case EnemyType::Shield: return shield;
    case EnemyType::Bomb: return bomb;
    case EnemyType::Big: return big;
    default: return simple;
  }
}

NAMED_ENUM(EnemyEmotionType, PlayerDeath = 0, EnemyDeath = 1, NearDeath = 2, PlayerApproaching = 3,
           BigPunched = 4);

struct ThrowingWeaponsData {
  static void Describe(Fields<ThrowingWeaponsData>& fields);

  float arrowSpeed = 0;
  int arrowLaunchTapRate = 0;  // the bow shoots on every n-th dash
  int arrowPenetrationRate = 0;
  float axeSpeed = 0;
  int axePenetrationRate = 0;  // enemies that one axe hits
  float axeRotationSpeed = 0;
};

// Of the bombs that the hero sticks to enemies.
struct MeeleWeaponsData {
  static void Describe(Fields<MeeleWeaponsData>& fields);

  float bombExplosionDelay = 0, bombExplosionRadius = 0;
};

struct BonusDurations {
  static void Describe(Fields<BonusDurations>& fields);

  float swordDuration = 0, axeDuration = 0, bombDuration = 0, bowDuration = 0, shieldDuration = 0;
};

struct EnemyData {
  static void Describe(Fields<EnemyData>& fields);

  virtual ~EnemyData() = default;
  // How fast a punch of `force` sends it away, with its shield up or not.
  virtual float Pushed(float force, bool /*shieldUp*/) const { return force; }

  int healthPoints = 1;
  float jumpDelay = 0;
  float jumpForce = 0;  // of a big hop
  float gravityScale = 1;
  int smallJumpsBeforeBig = 0;
  // The bottom of the squash. The simple enemy's values serve all kinds.
  float finalScaleCoefficent = 1, finalPositionCoefficent = 0;
};

struct AxeEnemyData : EnemyData {
  static void Describe(Fields<AxeEnemyData>& fields);

  float attackLenght = 0;
};

struct ShieldEnemyData : EnemyData {
  static void Describe(Fields<ShieldEnemyData>& fields);

  float shieldMovementDecreaser = 1;  // divides a punch while the shield is up

  float Pushed(float force, bool shieldUp) const override {
    return shieldUp ? force / shieldMovementDecreaser : force;
  }
};

struct BigEnemyData : EnemyData {
  static void Describe(Fields<BigEnemyData>& fields);

  float movementDecreaser = 1;  // divides every punch

  float Pushed(float force, bool) const override { return force / movementDecreaser; }
};

struct BombEnemyData : EnemyData {
  static void Describe(Fields<BombEnemyData>& fields);

  float bombExplosionDelay = 0;  // the countdown's blinks add up to 2.22 s, so it must be less
  float bombExplosionRadius = 0;

  // It stands its ground.
  float Pushed(float, bool) const override { return 0; }
};

struct LevelData {
  static void Describe(Fields<LevelData>& fields);

  float minDistBetweenIslands = 0, maxDistBetweenIslands = 0;
  int minCoinsFromChest = 0, maxCoinsFromChest = 0;
  int minCoinsFromEnemy = 0, maxCoinsFromEnemy = 0;
  float patternGenerationChance = 0;  // percent
};

struct FallingBricksData {
  static void Describe(Fields<FallingBricksData>& fields);

  float firstBrickFallDelay = 0, bricksFallDelay = 0, bricksGravityScale = 1;
};

struct MillData {
  static void Describe(Fields<MillData>& fields);

  float millRotationSpeed = 0;
};

struct CollectedCoinsData {
  static void Describe(Fields<CollectedCoinsData>& fields);

  float timeBeforeCollectEffect = 0, gravityScale = 1;
};

struct ChestData {
  static void Describe(Fields<ChestData>& fields);

  float jumpDelay = 0, jumpForce = 0;
};

struct CameraData {
  static void Describe(Fields<CameraData>& fields);

  float distancePercent = 0.5f;  // where the hero stands across the view
  float heightPercentTop = 0.5f;
  float shakeRadius = 0, shakeDuration = 0;
  float delayBeforeShowingNewPattern = 0, showingNewPatternLength = 0;
  float showingNewPatternMovementSpeed = 3;  // units in 0.03 s
};

// A parallax object follows the camera at its kind's coefficient divided by its scale.
struct ParalaxObjectsData {
  static void Describe(Fields<ParalaxObjectsData>& fields);

  float minCloudSizeAmplifier = 1, maxCloudSizeAmplifier = 1;
  float minIslandSizeAmplifier = 1, maxIslandSizeAmplifier = 1;
  float cloudSpeedCoefficent = 0, islandSpeedCoefficent = 0, rockSpeedCoefficent = 0;
  float mountainSpeedCoefficent = 0, mountainBigSpeedCoefficent = 0;
};

// One way of bobbing.
struct IslandData {
  static void Describe(Fields<IslandData>& fields);

  float movementSpeed = 0, maxDeltaPosition = 0;
};

// The games service's identifiers for each kind of achievement.
struct AchievementsData {
  static void Describe(Fields<AchievementsData>& fields);

  std::vector<std::string> earnPoints, earnCoins, killEnemies, killEnemiesBomb, killEnemiesBow,
      killEnemiesAxe, killEnemiesSword, pickMapChest, getRetentionChest, buildTower;
};

class GameData : public Component {
 public:
  static void Describe(Fields<GameData>& fields);

  // Empty, with an error, in a scene without one. For tools and tests; the scene's parts link it.
  static Handle<GameData> Instance();

  const EnemyData& EnemyOf(EnemyType type) const;

  ThrowingWeaponsData throwingWeapons;
  MeeleWeaponsData meeleWeapons;
  BonusDurations bonusDurations;
  EnemyData simpleEnemy;
  AxeEnemyData axeEnemy;
  ShieldEnemyData shieldEnemy;
  BombEnemyData bombEnemy;
  BigEnemyData bigEnemy;
  LevelData level;
  FallingBricksData fallingBricks;
  MillData mill;
  CollectedCoinsData collectedCoins;
  ChestData chest;
  CameraData camera;
  ParalaxObjectsData paralax;
  std::vector<IslandData> islands;
  AchievementsData achievements;
};

}  // namespace Qavo::Hero

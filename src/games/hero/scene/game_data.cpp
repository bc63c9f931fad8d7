/*
 * Lists the tuning structs' fields by text name and member pointer, and looks up the enemy tuning
 * for a kind. A Describe method is static and touches no tuning object: it only adds entries to
 * the Fields object it is given. GameData::Describe is the root and names the member structs,
 * while each struct's own Describe names what is inside it. The four special enemies take in
 * EnemyData's list through Base before adding their own entries. EnemyOf is the one method here
 * that reads values, and it hands out a reference into the GameData object.
 */
#include "games/hero/scene/game_data.h"

namespace Qavo::Hero {

// The text names are separate from the C++ names, so renaming a member leaves its text name as it
// was, and data that uses the text name still matches.
void ThrowingWeaponsData::Describe(Fields<ThrowingWeaponsData>& fields) {
  fields.Required("arrowSpeed", &ThrowingWeaponsData::arrowSpeed)
      .Required("arrowLaunchTapRate", &ThrowingWeaponsData::arrowLaunchTapRate)
      .Required("arrowPenetrationRate", &ThrowingWeaponsData::arrowPenetrationRate)
      .Required("axeSpeed", &ThrowingWeaponsData::axeSpeed)
      .Required("axePenetrationRate", &ThrowingWeaponsData::axePenetrationRate)
      .Required("axeRotationSpeed", &ThrowingWeaponsData::axeRotationSpeed);
}

// BombEnemyData has the same two names for the enemy's own bomb. The two structs share nothing, so
// tuning one bomb leaves the other alone.
void MeeleWeaponsData::Describe(Fields<MeeleWeaponsData>& fields) {
  fields.Required("bombExplosionDelay", &MeeleWeaponsData::bombExplosionDelay)
      .Required("bombExplosionRadius", &MeeleWeaponsData::bombExplosionRadius);
}

void BonusDurations::Describe(Fields<BonusDurations>& fields) {
  fields.Optional("swordDuration", &BonusDurations::swordDuration)
      .Optional("axeDuration", &BonusDurations::axeDuration)
      .Optional("bombDuration", &BonusDurations::bombDuration)
      .Optional("bowDuration", &BonusDurations::bowDuration)
      .Optional("shieldDuration", &BonusDurations::shieldDuration);
}

// The two squash coefficients are Optional because only the simple enemy's are used. The other
// kinds inherit the entries and can leave them out, which keeps the initial 1 and 0.
void EnemyData::Describe(Fields<EnemyData>& fields) {
  fields.Optional("healthPoints", &EnemyData::healthPoints)
      .Required("jumpDelay", &EnemyData::jumpDelay)
      .Required("jumpForce", &EnemyData::jumpForce)
      .Required("gravityScale", &EnemyData::gravityScale)
      .Required("smallJumpsBeforeBig", &EnemyData::smallJumpsBeforeBig)
      .Optional("finalScaleCoefficent", &EnemyData::finalScaleCoefficent)
      .Optional("finalPositionCoefficent", &EnemyData::finalPositionCoefficent);
}

void AxeEnemyData::Describe(Fields<AxeEnemyData>& fields) {
  // Base brings in the shared entries such as jumpDelay and healthPoints. Without it only
  // attackLenght would be described for this enemy.
  fields.Base<EnemyData>().Required("attackLenght", &AxeEnemyData::attackLenght);
}

// The value is a divisor in Pushed, so it must not be zero. With 2, a punch of 6 sends the enemy
// off at 3 while the shield is up and at 6 once it is down.
void ShieldEnemyData::Describe(Fields<ShieldEnemyData>& fields) {
  fields.Base<EnemyData>().Required("shieldMovementDecreaser", &ShieldEnemyData::shieldMovementDecreaser);
}

// This divisor works with the shield flag either way, and must not be zero: with 3, a punch of 6
// becomes 2. A value below 1 would make punches stronger.
void BigEnemyData::Describe(Fields<BigEnemyData>& fields) {
  fields.Base<EnemyData>().Required("movementDecreaser", &BigEnemyData::movementDecreaser);
}

// There is no divisor here, since this kind's Pushed gives 0 for whatever force comes in.
void BombEnemyData::Describe(Fields<BombEnemyData>& fields) {
  fields.Base<EnemyData>()
      .Required("bombExplosionDelay", &BombEnemyData::bombExplosionDelay)
      .Required("bombExplosionRadius", &BombEnemyData::bombExplosionRadius);
}

// Each minimum and maximum is a separate entry and nothing here compares them, so keep the minimum
// the lower one when editing. The chance is in percent: a quarter is 25, not 0.25.
void LevelData::Describe(Fields<LevelData>& fields) {
  fields.Required("minDistBetweenIslands", &LevelData::minDistBetweenIslands)
      .Required("maxDistBetweenIslands", &LevelData::maxDistBetweenIslands)
      .Required("minCoinsFromChest", &LevelData::minCoinsFromChest)
      .Required("maxCoinsFromChest", &LevelData::maxCoinsFromChest)
      .Required("minCoinsFromEnemy", &LevelData::minCoinsFromEnemy)
      .Required("maxCoinsFromEnemy", &LevelData::maxCoinsFromEnemy)
      .Required("patternGenerationChance", &LevelData::patternGenerationChance);
}

void FallingBricksData::Describe(Fields<FallingBricksData>& fields) {
  fields.Required("firstBrickFallDelay", &FallingBricksData::firstBrickFallDelay)
      .Required("bricksFallDelay", &FallingBricksData::bricksFallDelay)
      .Required("bricksGravityScale", &FallingBricksData::bricksGravityScale);
}

// Mill hands this to Spin as an angular velocity, so its sign sets the direction, and 90 makes a
// full turn in four seconds.
void MillData::Describe(Fields<MillData>& fields) {
  fields.Required("millRotationSpeed", &MillData::millRotationSpeed);
}

void CollectedCoinsData::Describe(Fields<CollectedCoinsData>& fields) {
  fields.Required("timeBeforeCollectEffect", &CollectedCoinsData::timeBeforeCollectEffect)
      .Required("gravityScale", &CollectedCoinsData::gravityScale);
}

void ChestData::Describe(Fields<ChestData>& fields) {
  fields.Required("jumpDelay", &ChestData::jumpDelay).Required("jumpForce", &ChestData::jumpForce);
}

// The pattern movement speed counts units in 0.03 s, unlike the other speeds: its initial 3 is 3 /
// 0.03 = 100 units a second.
void CameraData::Describe(Fields<CameraData>& fields) {
  fields.Required("distancePercent", &CameraData::distancePercent)
      .Required("heightPercentTop", &CameraData::heightPercentTop)
      .Required("shakeRadius", &CameraData::shakeRadius)
      .Required("shakeDuration", &CameraData::shakeDuration)
      .Required("delayBeforeShowingNewPattern", &CameraData::delayBeforeShowingNewPattern)
      .Required("showingNewPatternLength", &CameraData::showingNewPatternLength)
      .Required("showingNewPatternMovementSpeed", &CameraData::showingNewPatternMovementSpeed);
}

// With a coefficient of 0.5, an object at scale 2 follows the camera at 0.25 and one at scale 1 at
// 0.5.
void ParalaxObjectsData::Describe(Fields<ParalaxObjectsData>& fields) {
  fields.Optional("minCloudSizeAmplifier", &ParalaxObjectsData::minCloudSizeAmplifier)
      .Optional("maxCloudSizeAmplifier", &ParalaxObjectsData::maxCloudSizeAmplifier)
      .Optional("minIslandSizeAmplifier", &ParalaxObjectsData::minIslandSizeAmplifier)
      .Optional("maxIslandSizeAmplifier", &ParalaxObjectsData::maxIslandSizeAmplifier)
      .Optional("cloudSpeedCoefficent", &ParalaxObjectsData::cloudSpeedCoefficent)
      .Optional("islandSpeedCoefficent", &ParalaxObjectsData::islandSpeedCoefficent)
      .Optional("rockSpeedCoefficent", &ParalaxObjectsData::rockSpeedCoefficent)
      .Optional("mountainSpeedCoefficent", &ParalaxObjectsData::mountainSpeedCoefficent)
      .Optional("mountainBigSpeedCoefficent", &ParalaxObjectsData::mountainBigSpeedCoefficent);
}

// maxDeltaPosition is the distance from the starting height at which the island is pushed back, so
// the bobbing can go a little beyond it.
void IslandData::Describe(Fields<IslandData>& fields) {
  fields.Required("movementSpeed", &IslandData::movementSpeed)
      .Required("maxDeltaPosition", &IslandData::maxDeltaPosition);
}

// The order here is free: AchievementManager matches kinds to lists with its own table. A list
// left empty just means that nothing is signalled for that kind.
void AchievementsData::Describe(Fields<AchievementsData>& fields) {
  fields.Optional("earnPoints", &AchievementsData::earnPoints)
      .Optional("earnCoins", &AchievementsData::earnCoins)
      .Optional("killEnemies", &AchievementsData::killEnemies)
      .Optional("killEnemiesBomb", &AchievementsData::killEnemiesBomb)
      .Optional("killEnemiesBow", &AchievementsData::killEnemiesBow)
      .Optional("killEnemiesAxe", &AchievementsData::killEnemiesAxe)
      .Optional("killEnemiesSword", &AchievementsData::killEnemiesSword)
      .Optional("pickMapChest", &AchievementsData::pickMapChest)
      .Optional("getRetentionChest", &AchievementsData::getRetentionChest)
      .Optional("buildTower", &AchievementsData::buildTower);
}

// Each Island draws its way of bobbing from islands when it starts, so that list needs at least
// one entry.
void GameData::Describe(Fields<GameData>& fields) {
  fields.Required("throwingWeapons", &GameData::throwingWeapons)
      .Required("meeleWeapons", &GameData::meeleWeapons)
      .Optional("bonusDurations", &GameData::bonusDurations)
      .Required("simpleEnemy", &GameData::simpleEnemy)
      .Required("axeEnemy", &GameData::axeEnemy)
      .Required("shieldEnemy", &GameData::shieldEnemy)
      .Required("bombEnemy", &GameData::bombEnemy)
      .Required("bigEnemy", &GameData::bigEnemy)
      .Required("level", &GameData::level)
      .Required("fallingBricks", &GameData::fallingBricks)
      .Required("mill", &GameData::mill)
      .Required("collectedCoins", &GameData::collectedCoins)
      .Required("chest", &GameData::chest)
      .Required("camera", &GameData::camera)
      .Required("paralax", &GameData::paralax)
      .Required("islands", &GameData::islands)
      .Optional("achievements", &GameData::achievements);
}

const EnemyData& GameData::EnemyOf(EnemyType type) const {
  // The template argument is spelled out because the five members have different types and T could
  // not be deduced. They bind as base references without a copy, so Pushed still reaches the
  // override of the kind; storing the result by value would slice that off. All five convert to
  // the same type, so the compiler will not notice two swapped arguments.
  return OfEnemy<EnemyData>(type, simpleEnemy, axeEnemy, shieldEnemy, bombEnemy, bigEnemy);
}

}  // namespace Qavo::Hero

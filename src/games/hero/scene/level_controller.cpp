/*
 * Chooses and places what follows a piece of land, and makes the enemies, coins and effects that
 * other objects ask for. GenerateNewLand takes the last piece's position and length, then either
 * places a whole pattern or starts GenerateSingle, which picks a piece, a height and a gap over
 * several frames. The mill streak, the ladder state and offsetY carry over between calls, so a
 * piece depends on those before it. Start subscribes to the hub and reads templates early;
 * messages then bring the loaded profile and the hero's revival.
 */
#include "games/hero/scene/level_controller.h"

#include "games/hero/scene/common.h"
#include "games/hero/scene/game_controller.h"
#include "games/hero/scene/piece.h"

namespace Qavo::Hero {

namespace {

constexpr float kGapAfterBridge = 0.3f;

// The test is by exact object name, so a mill island with another name would escape the spacing
// that PickLand keeps.
bool IsMillIsland(const SceneObject& land) {
  return land.name == "IslandMill1" || land.name == "IslandMill2" || land.name == "IslandMill3";
}

// A piece without a Land counts as one that stays.
bool Crumbles(const SceneObject& piece) {
  const Land* land = piece.GetComponent<Land>();
  return land && land->Crumbles();
}

float RandomGap(const LevelData& level) {
  return Random::Range(level.minDistBetweenIslands, level.maxDistBetweenIslands);
}

}  // namespace

void LevelController::Describe(Fields<LevelController>& fields) {
  using L = LevelController;
  fields.Required("islandPrefabs", &L::islandPrefabs)
      .Optional("patterns", &L::patterns)
      .Optional("respawnIsland", &L::respawnIsland)
      .Required("cloud", &L::cloud)
      .Required("backgroundIsland", &L::backgroundIsland)
      .Required("simpleEnemy", &L::simpleEnemy)
      .Required("axeEnemy", &L::axeEnemy)
      .Required("shieldEnemy", &L::shieldEnemy)
      .Required("bombEnemy", &L::bombEnemy)
      .Required("bigEnemy", &L::bigEnemy)
      .Required("chest", &L::chest)
      .Required("coin", &L::coin)
      .Required("mill", &L::mill)
      .Required("collectedCoin", &L::collectedCoin)
      .Required("bloodEffect", &L::bloodEffect)
      .Required("slobberEffect", &L::slobberEffect)
      .Required("explosion", &L::explosion)
      .Required("levelFinger", &L::levelFinger)
      .Required("levelText", &L::levelText)
      .Required("towerFinger", &L::towerFinger)
      .Required("logo", &L::logo)
      .Required("pool", &L::pool)
      .Required("game", &L::game)
      .Required("gameData", &L::gameData)
      .Optional("towersDataId", &L::towerData)
      .Operation("ChangeBloodState", &L::ChangeBloodState);
}

void LevelController::Start() {
  // Subscribing comes before the check, so a profile that loads later still reaches OnStart
  // through Reaction.
  Hub::Subscribe(this);
  if (ProfileLoaded()) OnStart();
  StartRoutine(Preload());
}

// A template that is first read in mid-run costs a frame.
Routine LevelController::Preload() const {
  const std::vector<Template> dwellers{simpleEnemy, axeEnemy, shieldEnemy, bombEnemy, bigEnemy, chest, mill};
  // The loop holds iterators into the two member lists across its waits, so neither list may grow
  // or shrink until it ends. One template is read per 0.1 seconds: 20 of them take about two
  // seconds.
  for (const auto* list : {&islandPrefabs, &patterns, &dwellers}) {
    for (const Template& source : *list) {
      co_await Seconds(0.1);
      source.Get();
    }
  }
}

void LevelController::OnStart() const {
  if (!game->AfterRespawn()) return;
  ShowHints(false);
  SetVisible(logo, false);
}

void LevelController::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::ProfileLoaded) OnStart();
  if (message == Message::Respawn) {
    // Player::Revive sends a point five units below the revived hero, so the island is there for
    // him to land on.
    GenerateRespawnIsland(parameters.Get<Vec2>());
    Hub::Broadcast(Message::SwitchCamera, {parameters.Get<Vec2>()});
  }
}

void LevelController::ShowHints(bool shown) const {
  levelFinger->SetActive(shown);
  levelText->SetActive(shown);
}

void LevelController::SetSeasonPreview(int prewSeason) {
  // seasonId is set before the signal, so that a listener that reads it finds the new season.
  ChangeSeason(prewSeason);
  SeasonChanged();
}

void LevelController::GenerateNewLand(Vec2 previousIslandPosition, float previousIslandLength,
                                      bool isCallFromFallingBrick) {
  const float chance = gameData->level.patternGenerationChance;
  // A tower level of at least 1 and a non-empty list also keep the random index in GeneratePattern
  // from an empty range. After a bridge patterns are ruled out, since what follows must be a
  // single island level with it.
  if (!isCallFromFallingBrick && Random::Range(0.f, 100.f) < chance && towerData && towerData->level >= 1 &&
      !patterns.empty()) {
    return GeneratePattern(previousIslandPosition, previousIslandLength);
  }
  StartRoutine(GenerateSingle(previousIslandPosition, previousIslandLength, isCallFromFallingBrick));
}

void LevelController::GeneratePattern(Vec2 previousIslandPosition, float previousIslandLength) const {
  // Level 3 with five patterns draws index 0, 1 or 2; level 9 draws from all five.
  const auto unlocked = static_cast<int>(std::min(towerData->level, std::ssize(patterns)));
  const SceneObject* section = patterns[Random::Range(0, unlocked)];
  // Both origins are centres, so half of each length lies between them: lengths 6 and 14 with a
  // gap of 2 put the section 12 to the right. The offset is the one left by the last single piece.
  const float distance =
      (previousIslandLength + section->GetComponent<Pattern>()->Length()) / 2 + RandomGap(gameData->level);
  Instantiate(section, {previousIslandPosition + Vec2(distance, offsetY), 0}, {});
}

// The work is spread over four frames.
Routine LevelController::GenerateSingle(Vec2 previousIslandPosition, float previousIslandLength,
                                        bool isCallFromFallingBrick) {
  const SceneObject* piece = nullptr;
  // Draws again, a frame later, while a bridge would follow a bridge. With nothing but bridges in
  // islandPrefabs this would not end. Rejected draws still count in PickLand's streak.
  do {
    piece = PickLand();
    co_await EndOfFrame();
  } while (isCallFromFallingBrick && Crumbles(*piece));
  const Land* land = piece->GetComponent<Land>();
  const float length = land ? land->Length() : 0;
  co_await EndOfFrame();

  ChooseOffsetY();
  const float gap = isCallFromFallingBrick ? kGapAfterBridge : RandomGap(gameData->level);
  // After a bridge the offset is ignored, though ChooseOffsetY has run and may have moved a ladder
  // on.
  const Vec2 step((previousIslandLength + length) / 2 + gap, isCallFromFallingBrick ? 0 : offsetY);
  co_await EndOfFrame();
  Instantiate(piece, {previousIslandPosition + step, 0}, {});
}

const SceneObject* LevelController::PickLand() {
  const SceneObject* piece = nullptr;
  // The first mill can come at the sixth pick, once five others have raised the streak to 5. With
  // nothing but mills in the list the loop would not end.
  do {
    piece = RandomElement(islandPrefabs);
  } while (IsMillIsland(*piece) && currentStreakWithoutMills < kPicksBetweenMills);
  currentStreakWithoutMills = IsMillIsland(*piece) ? 0 : currentStreakWithoutMills + 1;
  return piece;
}

void LevelController::ChooseOffsetY() {
  // An offset that starts a ladder serves seven calls: the one that draws it, five that raise
  // currentLadderLength from 0 to 5, and one that finds it at 5 and ends the run.
  if (isLadder) {
    isLadder = currentLadderLength++ < kLadderLength;
    return;
  }
  currentLadderLength = 0;
  // 81 to 99 start a ladder, 19 values in 100.
  isLadder = RandomInt(0, 99) > 80;
  offsetY = Random::Range(-1.f, 2.f);
}

void LevelController::GenerateParalaxClouds(Vec3 islandPosition) const {
  const ParalaxObjectsData& data = gameData->paralax;
  GenerateParalax(cloud, islandPosition + Vec3(0, 0, 35), data.minCloudSizeAmplifier,
                  data.maxCloudSizeAmplifier);
}

void LevelController::GenerateParalaxIslads(Vec3 islandPosition) const {
  const ParalaxObjectsData& data = gameData->paralax;
  GenerateParalax(backgroundIsland, islandPosition + Vec3(0, 0, 25), data.minIslandSizeAmplifier,
                  data.maxIslandSizeAmplifier);
}

void LevelController::GenerateParalax(const Template& source, Vec3 position, float minSize,
                                      float maxSize) const {
  // Goes on about 35 times in 100: 70 values of 99, then one of two.
  if (RandomInt(1, 99) > 70 || RandomInt(0, 1) == 0) return;
  const float size = Random::Range(minSize, maxSize);
  // Size also shifts the depth: a cloud of size 2 lies 33 from the island's z instead of 35.
  const Vec3 offset{Random::Range(-3.f, 3.f), Random::Range(-3.f, 8.f), -size};
  SceneObject* object = pool->Spawn(source, position + offset);
  object->SetLocalScale(object->LocalScale() * size);
}

const Template& LevelController::EnemyTemplate(EnemyType type) const {
  return OfEnemy(type, simpleEnemy, axeEnemy, shieldEnemy, bombEnemy, bigEnemy);
}

void LevelController::SpawnEnemy(Vec3 position) const {
  Instantiate(EnemyTemplate(RandomElement(ValuesOf<EnemyType>())), position, {});
}

void LevelController::SpawnCollectedCoins(CoinSource source, Vec3 position) const {
  const LevelData& level = gameData->level;
  int count = 1;
  if (source == CoinSource::Chest) count = RandomInt(level.minCoinsFromChest, level.maxCoinsFromChest);
  if (source == CoinSource::Enemy) {
    // About two enemies in three leave nothing. For the rest, integer division pays the streak in
    // steps: 12 kills add 2 coins, 4 add none.
    if (Random::Range(0.f, 3.f) > 1) return;
    count = RandomInt(level.minCoinsFromEnemy, level.maxCoinsFromEnemy) + game->killStreak / 5;
  }
  for (int i = 0; i < count; ++i) Instantiate(collectedCoin, position, {});
}

void LevelController::SpawnBlood(Vec3 position) const {
  if (Blood()) PlayEffect(bloodEffect, position);
}

void LevelController::SpawnSlobber(Vec3 position) const {
  if (Blood()) PlayEffect(slobberEffect, position);
}

bool LevelController::Blood() const {
  // A legacy value that is taken here turns the setting off before it is read. ChangeBloodState
  // comes through here too, so it flips the outcome of this step.
  if (blood && TakeLegacyValue("BloodIsOn")) blood.Set(false);
  return blood.Value();
}

void LevelGenerator::OnTriggerEnter(Collider2D& other) { Log::Error("{}", other.Owner()->name); }

}  // namespace Qavo::Hero

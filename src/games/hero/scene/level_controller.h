#pragma once

#include "core/messages/bus.h"
#include "engine/physics2d/contact_listener_2d.h"
#include "engine/scene/object_pool.h"
#include "games/hero/data/records.h"
#include "games/hero/scene/game_data.h"

namespace Qavo::Hero {

class GameController;

enum class CoinSource { Enemy, Chest, Coin };

// Lays the land ahead of the hero a piece at a time, and makes what the pieces and their dwellers ask for.
class LevelController : public Component, public virtual ISubscriber {
 public:
  static constexpr int kLadderLength = 5;
  static constexpr int kPicksBetweenMills = 5;

  static void Describe(Fields<LevelController>& fields);

  // For tools and tests; the scene's parts link it.
  static Handle<LevelController> Instance();

  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Places the successor of a piece. After a bridge that is a single island, level with it and close by.
  void GenerateNewLand(Vec2 previousIslandPosition, float previousIslandLength, bool isCallFromFallingBrick);
  void GenerateRespawnIsland(Vec2 position) const { Instantiate(respawnIsland, {position, 0}, {}); }

  // Each may add one object to the background near an island.
  void GenerateParalaxClouds(Vec3 islandPosition) const;
  void GenerateParalaxIslads(Vec3 islandPosition) const;

  const Template& EnemyTemplate(EnemyType type) const;
  void SpawnEnemy(Vec3 position) const;  // of any kind
  void SpawnChest(Vec3 position) const { Instantiate(chest, position, {}); }
  void SpawnCollectedCoins(CoinSource source, Vec3 position) const;
  // Both obey the player's blood setting.
  void SpawnBlood(Vec3 position) const;
  void SpawnSlobber(Vec3 position) const;

  bool Blood() const;
  void ChangeBloodState() { blood.Set(!Blood()); }

  void ChangeSeason(int newSeasonType) { seasonId = newSeasonType; }
  // The same, and the scene is told.
  void SetSeasonPreview(int prewSeason);

  void ShowHints(bool shown) const;

  std::vector<Template> islandPrefabs;  // each with a Land; not all of them mills or bridges
  std::vector<Template> patterns;       // the i-th may come once the tower's level is above i
  Template respawnIsland, cloud, backgroundIsland;
  Template simpleEnemy, axeEnemy, shieldEnemy, bombEnemy, bigEnemy;
  Template chest, coin, mill, collectedCoin;
  Template bloodEffect, slobberEffect, explosion;
  Handle<SceneObject> levelFinger, levelText, towerFinger;
  Handle<SceneObject> logo;  // that a revived hero has left behind
  Handle<ObjectPool> pool;
  Handle<GameController> game;
  Handle<GameData> gameData;

  int seasonId = 0;
  Signal<> SeasonChanged;

 private:
  void Start() override;
  void OnStart() const;
  Routine Preload() const;

  Routine GenerateSingle(Vec2 previousIslandPosition, float previousIslandLength,
                         bool isCallFromFallingBrick);
  void GeneratePattern(Vec2 previousIslandPosition, float previousIslandLength) const;
  const SceneObject* PickLand();
  void ChooseOffsetY();
  void GenerateParalax(const Template& source, Vec3 position, float minSize, float maxSize) const;

  TowerRecord towerData{kTowerId};
  BoolRecord blood{"bools.settings.blood"};

  float offsetY = 0;  // from one piece to the next
  int currentStreakWithoutMills = 0;
  bool isLadder = false;  // a run of pieces with one offset
  int currentLadderLength = 0;
};

// The trigger that the camera holds ahead. Land asks for its successor when this reaches it.
class LevelGenerator : public Component, public IContactListener2D {
  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace Qavo::Hero

#pragma once

#include "engine/render/camera.h"
#include "games/hero/data/records.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/games_service.h"
#include "ui/ui_base.h"

namespace Qavo::Hero {

class CameraController;
class GameData;
class LevelController;
class Logo;
class Player;
class Tower;

// Starts and restarts runs, and keeps score, coins and the shown skin. The windows reach it through the hub.
class GameController : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<GameController>& fields);

  // The scene's one controller, for the windows, which live beside the scene and have no link into it, and
  // for what joins the play from a template (see `Stage`).
  static Handle<GameController> Instance();
  // Outlives a reload of the scene.
  static bool ProfileLoaded() { return Hero::ProfileLoaded(); }

  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Back to the menu, by loading the scene again.
  void RestartLevel();

  void AddPoints(int count) { SetCurrentScore(CurrentScore() + count); }
  int64_t CurrentScore() const { return currentScore.Value(); }
  void SetCurrentScore(int64_t score);
  int64_t TopScore() const;
  void ResetTopScore() { topScore.Set(0); }
  bool HasTop() const { return hasTop.Value(); }

  int64_t TimesPlayed() const;
  bool AfterRespawn() const;
  void SetAfterRespawn(bool revived) { afterRespawn.Set(revived); }

  int64_t CurrentCoins() const;
  // A special head multiplies them by 3 or 4.
  void AddCoins(int count, bool coinsInGame, bool withSound);
  void SpendSomeCoins(int coinsToSpend);
  // One at a time, over a second.
  void GiveCoinsWithFX(int amount) { StartRoutine(GiveCoins(amount)); }

  // An enemy has died.
  void AddDeath();
  void InitCombo() { killStreak = 0; }

  void TryImproveTower();

  DataUnitHero* GetById(int skinNumber) const { return Skins() ? Skins()->GetById(skinNumber) : nullptr; }
  bool GetIsSkinUnlocked(int skinNumber) const;
  void UnlockSkin(int skinNumber) const { Unlock(GetById(skinNumber)); }
  void UnlockAll();
  void UnlockRandom() { Unlock(Skins() ? Skins()->GetRandom() : nullptr); }
  void SetPlayerTrail(int number);

  void ShowPrincessIsland();
  void CountObjects();

  std::string mainScene = "Main";
  Handle<Camera> mainCamera;
  Handle<Tower> tower;
  Handle<Logo> logo;
  // The scene's parts, which what joins the play from a template reaches through `Stage`.
  Handle<Player> hero;
  Handle<CameraController> cameraController;
  Handle<LevelController> level;
  Handle<GameData> gameData;
  Template princessIslandPatern;

  int coinsThisSession = 0;
  int killStreak = 0;
  SocialManager socialManager;

  Signal<> On7pointsToRecord;
  Signal<float> OnPlayerKilledSomebody;  // with the x of the enemy that dies

 private:
  void Start() override;

  void StartAfterProfileLoad();
  void ReloadData();
  void StartFromRespawn();
  void StartClassical();
  void TakeLegacySkins() const;

  DataTowerHero* DataTower();
  void UpdateTowerData();
  void ImproveTower(int price);
  void ImproveTowerLevel();

  static void Unlock(DataUnitHero* skin);
  static void ShowUnit(ReferenceUnitHero* unitReference);
  void ShowWornSkin();
  void SetCurrent(DataUnitHero* dataUnit);

  void CheckAddMoney(const Parameters& parameters);
  Routine GiveCoins(int amount);

  ResourceRecord coins{kGoldId};
  ResourceRecord timesPlayed{"resources.times"};
  LongRecord currentScore{kScoreId};
  LongRecord topScore{kBestScoreId};
  BoolRecord afterRespawn{"bools.respawn"};
  BoolRecord hasTop{"bools.game.haveTop"};
  TowerRecord dataTower{kTowerId};

  Handle<DataUnitHero> current;  // the skin that is shown, worn or only tried on
};

// One of the scene's parts, as the controller links it, for tools and tests, which stand outside the scene.
// The scene's template must give every link, so a missing part is a content fault that names the template.
// While there is no controller (before the scene is made or as it goes), the scene's one component of the
// class stands in.
template <class T>
Handle<T> ScenePart(Handle<T> GameController::*link) {
  const GameController* controller = GameController::Instance().Get();
  if (controller && (controller->*link).Get()) return controller->*link;
  return SceneInstance<T>();
}

}  // namespace Qavo::Hero

#pragma once

#include "battle/control/game_manager.h"
#include "core/settings/clamper.h"
#include "games/crowd/data/data_objects.h"

namespace Qavo {
class ColliderInfo;
}

namespace Qavo::Crowd {

class Attacker;
class PlayerCrowd;

using Crowds = std::vector<Handle<PlayerCrowd>>;

// Runs the rounds: builds the player's crowd for the menu, sets it loose on ToBattle, scatters bonuses and
// gifts, counts the time down and asks for the page Result [Crowds, best first].
class GameManagerCrowd : public GameManager {
 public:
  static void Describe(Fields<GameManagerCrowd>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  int GetPosition(IPlayer* player) override;
  // A team beyond the end of a list gets its first entry. The player's effect is the one being worn.
  int GetEffect(int team) override;
  Shared<Material> GetMaterial(int team) override;
  Color GetColor(int team) override;
  IUnitController* PrepareToBattle(SceneObject* go, const std::string& dataUnitId, bool isMe,
                                   int team) override;
  void SetActionSphere(SceneObject* go, const std::string& dataUnitId, int team, float radius) override;
  void AddPlayer(SceneObject* player) override;
  void RemovePlayer(SceneObject* player) override;
  void RemoveBonus(SceneObject* bonus) override;
  SceneObject* GetNearBonus(Vec3 position) override;

  using GameManager::SetCurrent;
  // Builds the menu's crowd in that skin, unless it stands there already.
  void SetCurrent(DataUnitCrowd* dataUnit);
  // At the leader. A permanent effect stays on it, in place of the previous one; null only takes that one
  // off.
  void DrawEffect(const DataEffectCrowd* record);
  // Best first.
  const Crowds& GetPlayers();
  void ToBattle();
  void EndGame();
  void DestroyCurrent();
  void PrepareToBase(SceneObject* go);

  float actionRadius = 8;
  int timer = 120;  // seconds of a round
  bool canStop = false;
  std::vector<Shared<Material>> materials;  // these three by team
  std::vector<Color> colors;
  std::vector<int> effects;
  std::vector<int> timeSounds;              // for 1, 2 and 3 seconds left, then for the earlier notices
  std::vector<DataUnitGift> dataUnitGifts;  // the first is the most common
  Clamper giftsCount{3, 8, 8};
  std::vector<Template> bonuses;
  float bonusesTimer = 10;  // seconds between two scatterings
  Clamper bonusesRandom{0, 1, 3};
  int bonusesMax = 20;

  // The leader, then those it starts with.
  std::vector<Handle<ColliderInfo>> currentUnitObjects;

 private:
  void OnProfileLoaded();
  void OnSetPage(Page page);
  void UpdateUnit();
  ColliderInfo* InstantiateUnit(DataUnitCrowd& dataUnit, Vec3 position);
  Attacker* SetAttackSphere(SceneObject* go, float radius);
  void SetShopLook(bool inShop);
  void DrawPermanentEffect() { DrawEffect(dataEffects->GetCurrent(ObjectGroup::Permanent)); }
  void BackAtBase();
  void AnnounceSkins();
  void CheckTops();

  Routine StartBattle();
  Routine Timer(int time);
  void NoticeTime(int time);
  void FinishRound();
  Routine CreateBonuses();
  Routine CreateGifts();
  // Null when the town has no room for it.
  SceneObject* Scatter(const SceneObject* source);
  void StopRound();

  Handle<DataUnitsCrowd> dataUnits;
  Handle<DataEffectsCrowd> dataEffects;
  Handle<DataUnitCrowd> worn;  // the skin of `currentUnitObjects`; none once their round has ended
  Handle<SceneObject> currentEffect;
  int currentEffectId = -1;
  Crowds players;
  std::vector<Handle<SceneObject>> gifts, bonusesOnScene;
  RoutineHandle startRoutine, timerRoutine, giftsRoutine, bonusesRoutine;
};

}  // namespace Qavo::Crowd

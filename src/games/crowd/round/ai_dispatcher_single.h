#pragma once

#include <deque>

#include "battle/bots/ai_dispatcher.h"
#include "battle/control/game_manager.h"
#include "core/settings/clamper.h"
#include "games/crowd/data/data_objects.h"

namespace Qavo::Crowd {

class PlayerCrowd;

// Fills the town for a round: the bot crowds, and a supply of neutral walkers that it tops up from a pool.
class AIDispatcherSingle : public StaticBehaviour, public IAIDispacther {
 public:
  static void Describe(Fields<AIDispatcherSingle>& fields);

  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  int CurrentBots() const override { return 0; }
  void SetBot(ColliderInfo* bot, int team, Data* data) override;
  // Only while a round runs. A count of -1 stands for `killBonus`.
  void SpawnBots(Vec3 position, int count) override;
  void SetOwner(int oldTeam, int newTeam, AI* bot) override;

  // These give null when there is no spawn point, or no pooled unit.
  ColliderInfo* InstantiateBot(int team, DataUnitCrowd& skin);
  ColliderInfo* InstantiateBotToPool(int team, DataUnitCrowd& skin);
  ColliderInfo* GetBotFromPool(int team, DataUnitCrowd& skin);

  void StartGame();
  // Everybody stops where they are.
  void EndGame();
  void DestroyBots();

  // Everybody in the town but the player's leader.
  int WalkerCount() const { return static_cast<int>(bots.size()); }

  // The current values of these two are set by the device's memory.
  Clamper maxNeutralsCount{500, 750, 1000};  // the pool
  Clamper maxNeutralsOnScene{175, 250, 330};
  int referenceMemoryMax = 3072;  // megabytes that earn the largest values
  int botsCount = 9;
  float timer = 0.025f;            // seconds between top-ups
  Clamper agression{60, 80, 100};  // the crowd size from which a bot hunts
  int killBonus = 10;
  float bonusProbability = 0.07f;  // of a bot's big start
  // Bots wear their team's material on every skin, so that a crowd always matches its name plate. Otherwise
  // only on the neutral one.
  bool teamMaterialOnSkins = false;
  // {"nicks": [...], "Russian": [...]}: the list of the player's language, or else "nicks", when `nicks` is
  // not set. A round after a change of language reads it again.
  Json nicksJson;
  Handle<SceneObject> poolParent;  // inactive: nothing else hides the pool

  std::map<int, int> teams;  // units by team

 private:
  void Start() override;
  void ReadNicks();
  Routine Bots();
  void FillPool();
  Routine AddCrowd(int team);
  std::string FreeNick() const;
  int StartingFollowers(PlayerCrowd& crowd) const;
  Routine TopUp();
  Routine TakeFromPool(int count);
  ColliderInfo* AddNeutral(Vec3 position);

  bool started = false;
  bool nicksFromJson = false;
  std::string nicksLanguage = "-";  // of the nicks read
  int number = 0;
  RoutineHandle botsRoutine;
  std::vector<Handle<AI>> bots;
  std::deque<Handle<ColliderInfo>> pool;
  Handle<DataUnitsCrowd> dataUnits;
  Service<IGameManager> gameManager;
};

}  // namespace Qavo::Crowd

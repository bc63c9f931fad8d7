#pragma once

#include "battle/bots/ai_dispatcher.h"

namespace Qavo {

class IConnector;

// Fills the free places of a match room: announces bots while the room waits, and spawns them one by one once
// the map has loaded.
class AIDispacther : public AIDispatcherBase {
 public:
  static void Describe(Fields<AIDispacther>& fields);
  std::string Description() const override { return "[AIDispacther] " + Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void RemoveBot() override { --currentBots; }

  int timeToInstantiation = 10;  // seconds from joining a room to the first check
  int maxBots = 9;
  int instantiationDelay = 10;  // seconds between checks
  float spawnDelay = 3;         // seconds between spawns

 private:
  void OnCreated() override { SaveInstance(); }
  void Start() override;
  void FillRoom(int secondsLeft);
  void AddBots(int count);
  int FreePlaces() const;
  Routine AddOverTime();
  Routine SpawnAnnounced();

  Service<IConnector> connector{StaticType::Connector};
  RoutineHandle timerRoutine, spawnRoutine;
  bool spawnArmed = true;  // once a match
};

// Spawns armed snipers on CreateRoom.
class AIDispatcherSniperDuel : public AIDispatcherBase {
 public:
  static void Describe(Fields<AIDispatcherSniperDuel>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  int maxBotsCount = 5;

 private:
  void SpawnSniper(IConnector& connector);
};

// Draws a way every ten seconds, `count` times. It has nothing to put on them.
class AIAutoSpawner : public Component {
 public:
  static void Describe(Fields<AIAutoSpawner>& fields);
  static AIAutoSpawner* Create(SceneObject* object) { return object->AddComponent<AIAutoSpawner>(); }

  int count = 5;

 private:
  void Start() override { StartRoutine(DrawWays()); }
  Routine DrawWays();
};

}  // namespace Qavo

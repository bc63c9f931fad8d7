#pragma once

#include <map>

#include "core/registry/static_behaviour.h"
#include "services/scenes/iscene_manager.h"

namespace Qavo {

// Loads a map's scene on LoadLevelRequest. It sends ToBattle [name, map] for a battle map, LevelLoading
// [progress], and LevelLoaded [id, path, is battle, map] after every scene load, whoever started it.
class Scenes : public StaticBehaviour, public ISceneManager {
 public:
  static void Describe(Fields<Scenes>& fields);
  Scenes() : StaticBehaviour(Walk::ByPosition) {}

  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  bool InBattle() override;
  IMapEntity* CurrentMap() override { return current.get(); }
  std::vector<IMapEntity*> Maps() override;
  std::string GetRandomMap() override;
  std::vector<IMapEntity*> GetMapsByType(MapType type) override;

  std::vector<std::string> battleScenes;  // the candidates of the last random choice
  int mapId = -1;                         // 0 or more limits random choices to that map

 protected:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;

  virtual IMapEntity* GetMapEntity(const std::string& sceneName);
  virtual void SendEventOnRequest(const std::string& sceneName, IMapEntity* map);
  virtual void LoadLevelMethod(const std::string& sceneName);
  virtual Routine LoadAsync(std::string sceneName);

  // The map table's entry for a name in any case; empty when there is none yet.
  Shared<IMapEntity>& MapSlot(const std::string& sceneName);

 private:
  void LoadLevelRequest(const Parameters& parameters);
  void LoadLevel(const std::string& sceneName);
  void LevelLoaded(const std::string& sceneName);
  void JoinNetworkServices();
  const std::vector<Shared<IMapEntity>>& GatherMaps();

  std::vector<Shared<IMapEntity>> maps;
  std::map<std::string, Shared<IMapEntity>> mapsDictionary;  // by lower-cased path
  Shared<IMapEntity> current;
};

// Takes its scenes from the Scenes bundle, by their full paths there, and accepts any of them.
class ScenesFromBundles : public Scenes {
 public:
  std::string GetRandomMap() override;

 private:
  IMapEntity* GetMapEntity(const std::string& scenePath) override;
  void SendEventOnRequest(const std::string&, IMapEntity*) override {}
  void LoadLevelMethod(const std::string& scenePath) override;
  Routine LoadAsync(std::string scenePath) override;
};

// On start, loads the first scene of each bundle it names.
class ScenesLoader : public Component {
 public:
  static void Describe(Fields<ScenesLoader>& fields);

  std::vector<std::string> pathToScenes;  // files in the streaming folder

 private:
  void Start() override;
};

}  // namespace Qavo

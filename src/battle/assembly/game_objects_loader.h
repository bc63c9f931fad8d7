#pragma once

#include "core/registry/static_behaviour.h"
#include "core/types/asset_bundle_type.h"
#include "engine/prelude.h"

namespace Qavo {

// Reads the models of one bundle when the hangar is first shown, and scatters them by chance over a map's
// spawn points. A kind of loader decides what a placed model needs.
class GameObjectsLoader : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<GameObjectsLoader>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  virtual void Load();
  // The active children of the object named `spawnsParentName`.
  virtual std::vector<SceneObject*> FindSpawns() const;
  virtual SceneObject* GetRandomSpawn() const;
  virtual void Spawn();
  virtual void PrepareModelToSpawn(SceneObject* /*model*/) {}
  // With the place, rotation and scale of `place`, but not as its child.
  virtual SceneObject* InstantiateModel(const SceneObject* resource, const SceneObject* place);
  SceneObject* InstantiateModel(int index, const SceneObject* place);

  std::string spawnsParentName;
  AssetBundleType assetBundleType = AssetBundleType::None;
  float probability = 0.5f;  // of each point, in each pass
  std::vector<Message> spawnMessages{Message::LevelLoaded, Message::HeroChase};

  std::vector<Handle<SceneObject>> container;  // the bundle's templates

 protected:
  void Start() override;
  // Logs a bad index, and gives null for -1 and the first model for one beyond the list.
  SceneObject* ModelAt(int index) const;

 private:
  bool loaded = false;
};

// Places spinning pick-ups.
class BonusesLoader : public GameObjectsLoader {
 public:
  void PrepareModelToSpawn(SceneObject* model) override;
};

}  // namespace Qavo

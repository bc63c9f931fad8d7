#pragma once

#include "battle/assembly/game_objects_loader.h"
#include "core/registry/registry.h"

namespace Engine {
class PhysicsMaterial;
}

namespace Qavo {

class IWeaponsLoader {
 public:
  static constexpr StaticType kKey = StaticType::WeaponsLoader;
  virtual ~IWeaponsLoader() = default;

  // Turns a copy of a weapon model into a pick-up.
  virtual void PrepareModelToSpawn(SceneObject* model) = 0;
  // The template; null when the bundle has none of exactly that name.
  virtual SceneObject* GetWeaponByName(std::string_view name) = 0;
};

// The weapon models of the Weapons bundle, which it also scatters over a map.
class WeaponsLoader : public GameObjectsLoader, public Sender, public virtual IStatic, public IWeaponsLoader {
 public:
  static void Describe(Fields<WeaponsLoader>& fields);
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override {
    GameObjectsLoader::Reaction(message, parameters);
  }

  void PrepareModelToSpawn(SceneObject* model) override;
  SceneObject* GetWeaponByName(std::string_view name) override;

  Shared<PhysicsMaterial> physicMaterial;  // of a weapon on the ground

 private:
  void OnCreated() override;
  void OnDestroyed() override { DeleteInstance(); }
};

}  // namespace Qavo

#pragma once

#include "battle/match/hideouts_group.h"
#include "core/registry/static_behaviour.h"
#include "services/resources/resources_container.h"

namespace Qavo {

class IHideoutSpawner {
 public:
  virtual ~IHideoutSpawner() = default;
  virtual int Group() const = 0;
  virtual Vec3 Position() const = 0;
  virtual Quat Rotation() const = 0;
  virtual HideoutSize RandomSize() const = 0;
};

class IHideouts {
 public:
  static constexpr StaticType kKey = StaticType::Hideouts;
  virtual ~IHideouts() = default;
  virtual void AddSpawnerToGroup(IHideoutSpawner* spawner) = 0;
  // Null when the spawner's group is full, or the map has no cover of the size drawn.
  virtual SceneObject* Instantiate(const IHideoutSpawner& spawner) = 0;
};

// The cover that suits the map which is current when it starts. It belongs to that map's scene.
class Hideouts : public StaticBehaviour, public ResourcesContainer, public IHideouts {
 public:
  static void Describe(Fields<Hideouts>& fields);
  StaticType ServiceKey() const override { return kKey; }
  void AddSpawnerToGroup(IHideoutSpawner* spawner) override;
  SceneObject* Instantiate(const IHideoutSpawner& spawner) override;

  std::vector<Hideout> hideouts;
  std::vector<HideoutsGroup> groups;  // by number; group 0 has no limit

 private:
  void OnCreated() override { SaveInstance(); }
  void Start() override;
  std::vector<Resource*> GetResources() override { return Listed(hideouts); }
  HideoutsGroup& GroupAt(int number);

  std::map<HideoutSize, std::vector<int>> sortedHideouts;  // ids
};

// A spot where, by chance, cover appears on Spawn.
class HideoutSpawner : public Component, public virtual ISubscriber, public IHideoutSpawner {
 public:
  static void Describe(Fields<HideoutSpawner>& fields);
  std::string Description() const override { return Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void Spawn();

  int Group() const override { return group; }
  Vec3 Position() const override { return Owner()->Position(); }
  Quat Rotation() const override { return Owner()->Rotation(); }
  HideoutSize RandomSize() const override;

  int group = -1;  // none
  std::vector<HideoutSize> sizes{HideoutSize::Small};
  float probability = 0.3f;

 private:
  void Start() override;
};

// Marks a piece of cover.
class HideoutMono : public Component {};

}  // namespace Qavo

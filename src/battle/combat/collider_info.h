#pragma once

#include "battle/combat/colliders_container.h"

namespace Qavo {

class AI;
class ICrashable;
class ICrowdLeader;
class PController;
class SettingsContainer;

// The crowd game's components derive from these, so that a ColliderInfo can find them.
class ICrowdBonus {
 public:
  virtual ~ICrowdBonus() = default;
};
class ICrowdGift {
 public:
  virtual ~ICrowdGift() = default;
};
class ICrowdCustomizer {
 public:
  virtual ~ICrowdCustomizer() = default;
};
class ICrowdAttacker {
 public:
  virtual ~ICrowdAttacker() = default;
  // The collider by which others know the unit.
  virtual Collider* GetCollider() = 0;
};

// Tells what a collider belongs to: a unit, a bonus, a gift or a prop.
class ColliderInfo : public Component {
 public:
  static void Describe(Fields<ColliderInfo>& fields);

  // Finds its parts and registers. It runs on start; call it again after adding parts.
  void Init();
  // The visible unit: an object of its own, made on first use and destroyed with this.
  SceneObject* Model();
  ICrowdCustomizer* Customizer();
  // The controller's brain, if any.
  AI* GetAI() const;

  bool isGift = false;
  bool isBonus = false;
  bool isCrash = false;
  bool isCar = false;
  Colliders colliders;

  Handle<Collider> collider;  // its key in the registry
  Handle<ICrowdBonus> bonus;
  Handle<ICrowdGift> gift;
  Handle<ICrashable> crashable;
  Handle<ICrowdLeader> player;
  Handle<ICrowdAttacker> attacker;
  Handle<SettingsContainer> settingsContainer;
  Handle<PController> pController;
  bool spawned = false;  // a bot dispatcher has brought it into the match

 private:
  void Start() override { Init(); }
  void OnDestroyed() override;

  Handle<SceneObject> model;
  Handle<ICrowdCustomizer> customizer;
  bool destroyed = false;
};

class IColliderInfoContainer {
 public:
  static constexpr StaticType kKey = StaticType::CollidersContainer;
  virtual ~IColliderInfoContainer() = default;

  virtual void Register(ColliderInfo* info) = 0;
  virtual void UnRegister(ColliderInfo* info) = 0;
  virtual ColliderInfo* GetInfo(Collider* collider) const = 0;
};

// Takes the place of CollidersContainer in a game without weapons: no hit finds a receiver.
class ColliderInfoContainer : public StaticBehaviour,
                              public IColliderInfoContainer,
                              public ICollidersContainer {
 public:
  StaticType ServiceKey() const override { return StaticType::CollidersContainer; }

  void Register(ColliderInfo* info) override;
  void UnRegister(ColliderInfo* info) override;
  ColliderInfo* GetInfo(Collider* collider) const override;

  void AddCollidable(const Colliders&, ICollider*) override {}
  void RemoveCollidable(const Colliders&) override {}
  ICollider* GetCollider(Collider*) const override { return nullptr; }

 private:
  std::unordered_map<uint64_t, Handle<ColliderInfo>> dictionary;
};

}  // namespace Qavo

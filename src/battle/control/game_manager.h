#pragma once

#include "battle/control/unit_controller.h"
#include "core/registry/static_behaviour.h"

namespace Engine {
class Material;
}

namespace Qavo {

// Whatever a game ranks.
class IPlayer {
 public:
  virtual ~IPlayer() = default;
};

// Knows the player's unit and the others of the match. Sends Choose [controller, its object].
class IGameManager {
 public:
  static constexpr StaticType kKey = StaticType::GameManager;
  virtual ~IGameManager() = default;

  virtual IUnitController* Current() const = 0;
  virtual SceneObject* CurrentTransform() const = 0;
  virtual void SetCurrent(IUnitController* controller) = 0;
  virtual void AddController(IUnitController* unit) = 0;
  // Of the other units within 60, the one most nearly straight ahead.
  virtual IUnitController* GetAngleTech(const IUnitController* unit) const = 0;

  // The rest is for a game of teams to fill in.
  // The place in the ranking, from 0.
  virtual int GetPosition(IPlayer* /*player*/) { return -1; }
  virtual int GetEffect(int /*team*/) { return -1; }
  virtual Shared<Material> GetMaterial(int /*team*/) { return nullptr; }
  virtual Color GetColor(int /*team*/) { return {}; }
  // Turns a model into a unit.
  virtual IUnitController* PrepareToBattle(SceneObject* /*go*/, const std::string& /*dataUnitId*/,
                                           bool /*isMe*/, int /*team*/) {
    return nullptr;
  }
  virtual void AddPlayer(SceneObject* /*player*/) {}
  virtual void RemovePlayer(SceneObject* /*player*/) {}
  virtual void SetActionSphere(SceneObject* /*go*/, const std::string& /*dataUnitId*/, int /*team*/,
                               float /*radius*/) {}
  virtual void RemoveBonus(SceneObject* /*bonus*/) {}
  virtual SceneObject* GetNearBonus(Vec3 /*position*/) { return nullptr; }
};

class GameManager : public StaticBehaviour, public IGameManager {
 public:
  GameManager() : StaticBehaviour(Walk::ByPosition) {}
  StaticType ServiceKey() const override { return kKey; }

  IUnitController* Current() const final { return current; }
  SceneObject* CurrentTransform() const final { return current ? current->Transform() : nullptr; }
  void SetCurrent(IUnitController* controller) override;
  void AddController(IUnitController* unit) override;
  void RemoveController(const IUnitController* unit);
  IUnitController* GetAngleTech(const IUnitController* unit) const final;
  // The nearest other unit.
  IUnitController* GetNearTech(const IUnitController* unit) const;

 protected:
  // Subscribes to the UI hub.
  void Start() override;

 private:
  // The first of the others with the least cost below `limit`. `cost` takes the way to the other.
  IUnitController* Cheapest(const IUnitController* unit, float limit,
                            const std::function<float(Vec3)>& cost) const;

  std::vector<Handle<IUnitController>> units;
  Handle<IUnitController> current;
};

}  // namespace Qavo

#pragma once

#include "core/registry/static_behaviour.h"
#include "engine/prelude.h"

namespace Qavo {

// A place where a team's units may appear; team -1 is for everything else.
class Spawn : public Component {
 public:
  static void Describe(Fields<Spawn>& fields);

  int team = 0;
  Vec3 position{0};  // where its object was when it was created

 private:
  void OnCreated() override { position = Owner()->Position(); }
  void Start() override;
  void OnDestroyed() override;
};

class IRespawnController : public virtual IStatic {
 public:
  static constexpr StaticType kKey = StaticType::RespawnController;

  virtual void Register(Spawn* spawn) = 0;
  virtual void UnRegister(Spawn* spawn) = 0;
  // A random point of the team with no unit within `checkDistance`, or failing that any. Null, with an
  // error, when the team has none.
  virtual SceneObject* GetPoint(int team, float checkDistance) = 0;
  // The first `count` points within the radius, in the order they registered.
  virtual std::vector<Handle<SceneObject>> GetNear(int team, Vec3 position, float radius, int count) = 0;
};

class RespawnController : public StaticBehaviour, public IRespawnController {
 public:
  static void Describe(Fields<RespawnController>& fields);
  StaticType ServiceKey() const override { return kKey; }

  void Register(Spawn* spawn) override;
  void UnRegister(Spawn* spawn) override;
  SceneObject* GetPoint(int team, float checkDistance) override;
  std::vector<Handle<SceneObject>> GetNear(int team, Vec3 position, float radius, int count) override;

  // Replaces what is below `spawnsRoot` by a grid of points of team -1, wherever the ground between the
  // corners is level and clear.
  void Init();

  bool initOnStart = false;
  float step = 10;
  Handle<SceneObject> startCorner, endCorner;  // by default "Root/StartCorner" and "Root/EndCorner"
  Handle<SceneObject> spawnsRoot;              // by default "Root/Spawns"

 private:
  void Start() override;
  void AddGridPoint(Vec3 cell, std::string name);

  std::map<int, std::vector<Handle<Spawn>>> dictionary;
};

}  // namespace Qavo

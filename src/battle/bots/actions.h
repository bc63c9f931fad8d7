#pragma once

#include "engine/prelude.h"

namespace Qavo {

class AI;
class PController;
class Way;

NAMED_ENUM(AIAction, None = 0, Rest = 1, Movement = 2, Patrol = 3, Attack = 4, Follow = 5, Alarm = 6,
           Search = 7);

// Something a brain does, a step at a time, until it ends itself.
class AIActionBase {
 public:
  explicit AIActionBase(AI* brain = nullptr);
  virtual ~AIActionBase() = default;

  virtual AIAction ActionType() const { return AIAction::None; }
  virtual std::string ToString() const { return fmt::format("{{Action::{}}}", ActionType()); }
  virtual void Begin();
  // Begins it on the first call.
  virtual void Process();
  virtual void End();

  int priority = 0;  // the lowest runs first
  bool ended = false;

 protected:
  // Seconds since it began.
  double Elapsed() const { return Time::Now() - startTime; }

  Handle<AI> owner;

 private:
  bool begun = false;
  double startTime = 0;
};

class RestAction : public AIActionBase {
 public:
  RestAction(float seconds, AI* brain) : AIActionBase(brain), time(seconds) {}
  AIAction ActionType() const override { return AIAction::Rest; }
  void Process() override;

 private:
  float time;
};

// After a delay, has the brain search until it finds something.
class SearchAction : public AIActionBase {
 public:
  SearchAction(float delay, AI* brain, bool forEnemy) : AIActionBase(brain), enemy(forEnemy), time(delay) {}
  AIAction ActionType() const override { return AIAction::Search; }
  void Process() override;

 private:
  bool enemy;
  float time;
};

class MovementAction : public AIActionBase {
 public:
  MovementAction(Vec3 to, float within, AI* brain) : AIActionBase(brain), point(to), stopDistance(within) {}
  AIAction ActionType() const override { return AIAction::Movement; }
  std::string ToString() const override;
  void Process() override;

 private:
  Vec3 point;
  float stopDistance;
};

// Replaces itself by one pass along a way, with rests, and by the patrol that comes after that.
class PatrolAction : public AIActionBase {
 public:
  PatrolAction(Way* along, AI* brain, int from, bool backwards);
  AIAction ActionType() const override { return AIAction::Patrol; }
  std::string ToString() const override;
  void Begin() override;

 private:
  Handle<Way> way;
  int startIndex;
  bool reverse;
};

// Goes after an object until a leader reaches it, it is gone, or the time is up. A negative time never is.
class FollowAction : public AIActionBase {
 public:
  FollowAction(SceneObject* followed, AI* brain, float seconds)
      : AIActionBase(brain), target(followed), time(seconds) {}
  AIAction ActionType() const override { return AIAction::Follow; }
  std::string ToString() const override;
  void Process() override;

 protected:
  virtual std::optional<Vec3> TargetPosition() const;

 private:
  Handle<SceneObject> target;
  float time;
};

// The same, by the position that a controller noted as its frame began.
class FollowPController : public FollowAction {
 public:
  FollowPController(PController* followed, AI* brain, float seconds);

 private:
  std::optional<Vec3> TargetPosition() const override;

  Handle<PController> controller;
};

// These two hold a brain until its actions are cleared.
class Attack : public AIActionBase {
 public:
  AIAction ActionType() const override { return AIAction::Attack; }
};

class Alarm : public AIActionBase {
 public:
  AIAction ActionType() const override { return AIAction::Alarm; }
};

class ActionsFactory : public Component {
 public:
  // The AIAction picks the kind; its constructor's values are read by type. Null for Attack and Alarm.
  Shared<AIActionBase> Create(const Parameters& parameters) const;
  // The same, through the factory in the scene; null without one.
  static Shared<AIActionBase> CreateAction(const Parameters& parameters);

  // These need no factory.
  static Shared<AIActionBase> CreateFollow(SceneObject* target, AI* ai, float time);
  static Shared<AIActionBase> CreateFollow(PController* target, AI* ai, float time);
  static Shared<AIActionBase> CreateSearch(bool enemy, float time, AI* ai);

 private:
  void OnCreated() override;

  static inline Handle<ActionsFactory> instance;
};

// Gives the brain of its unit a way to patrol, or somebody to follow once it is aggressive.
class AISettings : public Component {
 public:
  static void Describe(Fields<AISettings>& fields);

  AI* GetAI() const;
  // Ways are those of the ways service; patrolling starts at the nearest point.
  void SetWay(int index);
  void SetWay(Way* way);
  void SetRandomWay();

  int wayIndex = -1;
  Handle<SceneObject> target;

 private:
  void Start() override;
};

// Marks a bot that takes points by itself.
class AutoCapturer : public Component {};

}  // namespace Qavo
